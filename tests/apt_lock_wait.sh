#!/usr/bin/env bash
# The scripts wait while another process holds the package manager's lock,
# saying so and naming it, and go on once it is free. The lock here is a
# file of the test's own, held as apt holds its own: a POSIX lock.
# Usage: apt_lock_wait.sh SOURCE_DIR
set -euo pipefail
. "$1/scripts/packages.sh"
fail() { echo "FAIL: $*" >&2; exit 1; }
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
APT_LOCKS=("$stage/lock-frontend")
: > "${APT_LOCKS[0]}"

[ -z "$(apt_lock_holder)" ] || fail "a free lock is taken as held"

# Holds the lock until its standard input closes.
coproc HOLDER { exec python3 -c '
import fcntl, sys
lock = open(sys.argv[1], "w")
fcntl.lockf(lock, fcntl.LOCK_EX)
print("held", flush=True)
sys.stdin.read()' "${APT_LOCKS[0]}"; }
holder=$HOLDER_PID
read -r held <&"${HOLDER[0]}"
[ "$held" = held ] || fail "the lock could not be taken"
[ "$(apt_lock_holder)" = "$holder" ] || fail "the lock's holder is not found"

wait_for_apt_lock 2> "$stage/said" &
waiter=$!
for _ in $(seq 1000); do
    grep -q "Waiting" "$stage/said" && break
    sleep 0.01
done
grep -q "^Waiting for the package manager lock, held by process $holder (python3)" "$stage/said" ||
    fail "no word of the wait: $(cat "$stage/said")"
kill -0 "$waiter" 2>/dev/null || fail "the wait ended while the lock is held"

exec {HOLDER[1]}>&-
wait "$holder" || true
wait "$waiter" || fail "the wait failed once the lock was free"
grep -qx "The package manager lock is free." "$stage/said" || fail "no word that the wait is over"
echo "apt lock: waited"
