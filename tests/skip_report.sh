#!/usr/bin/env bash
# scripts/skipped names every skip of a CTest run, from its JUnit report: a
# test that exits with its skip code, by the last line it wrote, and a
# skipped case of a Qt Test program, however late in a long output, with
# the report's escaping undone; a test that passes or fails is not named.
# Usage: skip_report.sh SOURCE_DIR
set -euo pipefail
fail() { echo "FAIL: $*" >&2; exit 1; }
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
cat > "$stage/CMakeLists.txt" <<'PROJECT'
cmake_minimum_required(VERSION 3.25)
project(skips NONE)
enable_testing()
add_test(NAME whole COMMAND sh -c "echo 'looking for em++'; echo 'em++ is not installed: skipped'; exit 77")
set_tests_properties(whole PROPERTIES SKIP_RETURN_CODE 77)
add_test(NAME cases COMMAND sh -c "seq 2000; echo 'PASS   : Tests::drawn()'
    echo 'SKIP   : Tests::drawn(a <rose> & \"its\" name) pdftocairo is not installed'
    echo '   Loc: [tst.cpp(3)]'")
add_test(NAME passes COMMAND sh -c "echo 'SKIP is a word here'")
add_test(NAME fails COMMAND sh -c "echo 'FAIL!  : Tests::drawn()'; exit 1")
PROJECT
cmake -S "$stage" -B "$stage/build" >/dev/null
ctest --test-dir "$stage/build" --output-junit "$stage/report.xml" --test-output-size-passed 100000000 \
    >/dev/null 2>&1 || true
expected='whole: em++ is not installed: skipped
cases: Tests::drawn(a <rose> & "its" name) pdftocairo is not installed'
said=$("$1/scripts/skipped" "$stage/report.xml")
[ "$said" = "$expected" ] || fail "the skips named are:"$'\n'"$said"
echo "skips: named"
