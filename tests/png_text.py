# Prints a PNG's international text chunks, one a line: keyword, language
# tag and text, tab-separated; fails where a chunk's CRC is wrong.
import struct
import sys
import zlib

data = open(sys.argv[1], 'rb').read()
at = 8
while at < len(data):
    size, kind = struct.unpack('>I4s', data[at:at + 8])
    body = data[at + 8:at + 8 + size]
    assert struct.unpack('>I', data[at + 8 + size:at + 12 + size])[0] == zlib.crc32(kind + body), kind
    if kind == b'iTXt':
        keyword, rest = body.split(b'\0', 1)
        assert rest[:2] == b'\0\0', 'compressed'
        tag, translated, text = rest[2:].split(b'\0', 2)
        sys.stdout.buffer.write(keyword + b'\t' + tag + b'\t' + text + b'\n')
    at += 12 + size
