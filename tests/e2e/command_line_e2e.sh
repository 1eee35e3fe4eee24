#!/usr/bin/env bash
# The command line without any display: help, version, descriptions as JSON from arguments and
# from standard input, an invalid byte, exports, standard input and output that fail, an endless
# input in bounded memory, and a usage error, each with its exit status.
set -uo pipefail
binary=$1
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
fail() { echo "FAIL: $*"; exit 1; }
command -v python3 >/dev/null || { echo "SKIP: no python3 to read the JSON"; exit 77; }

help=$("$binary" --help) || fail "--help ended with $?"
for option in --describe --find --describe-key --list --export --json --help --version; do
  grep -q -- "$option" <<<"$help" || fail "--help does not name $option"
done
[ "$("$binary" --version)" = "Glyphwell 1.0" ] || fail "--version"

# Every line one JSON object with every key; the euro sign's facts as a web author needs them.
"$binary" --describe --json '€' 'A' >"${TMPDIR:-/tmp}/glyphwell-describe.$$" || fail "--describe ended with $?"
python3 - "${TMPDIR:-/tmp}/glyphwell-describe.$$" <<'PY' || fail "the JSON records"
import json, sys
keys = ["char", "codepoint", "name", "utf8", "utf16", "windows1252", "html_named", "html_decimal",
        "html_hex", "url", "c", "cpp", "csharp", "java", "javascript", "json", "python", "rust", "css"]
records = [json.loads(line) for line in open(sys.argv[1], encoding="utf-8")]
assert len(records) == 2, records
for record in records:
    assert list(record) == keys, list(record)
euro = records[0]
assert euro["char"] == "\u20ac" and euro["codepoint"] == "U+20AC" and euro["name"] == "EURO SIGN", euro
assert euro["utf8"] == "E2 82 AC" and euro["windows1252"] == "80" and euro["html_decimal"] == "&#8364;", euro
assert json.loads('"' + euro["json"] + '"') == "\u20ac", euro["json"]
PY
rm -f "${TMPDIR:-/tmp}/glyphwell-describe.$$"

# Standard input, an invalid byte in it: a record of its own, the rest described, status 1.
out=$(printf 'a\xe9b' | "$binary" --describe --json 2>/dev/null)
status=$?
[ "$status" -eq 1 ] || fail "an invalid byte ended with $status"
[ "$(wc -l <<<"$out")" -eq 3 ] || fail "an invalid byte gave: $out"
grep -q '^{"error":"invalid UTF-8","offset":1,"byte":"E9"}$' <<<"$out" || fail "no record of the invalid byte: $out"

# Find: "copyright" by its name, the euro sign by a notation, the snowman beyond the tables; a
# notation with no digits finds nothing.
[ "$("$binary" --find --json copyright | head -n 1)" = '{"table":"ascii","code":169,"match":"description: Copyright Sign"}' ] ||
  fail "--find copyright"
grep -q '"code":128' <<<"$("$binary" --find --json '%E2%82%AC')" || fail "--find %E2%82%AC"
[ "$("$binary" --find --json snowman | head -n 1)" = '{"table":"unicode","code":9731,"char":"☃","codepoint":"U+2603","name":"SNOWMAN","match":"name"}' ] ||
  fail "--find snowman"
"$binary" --find 0x >/dev/null
status=$?
[ "$status" -eq 1 ] || fail "--find 0x ended with $status"

# A block by its name in any spelling, every assigned character of it; an unknown one exits 1,
# saying so on standard error only.
[ "$("$binary" --list latin_extended-a | wc -l)" -eq 128 ] || fail "--list latin_extended-a"
out=$("$binary" --list 'No Such Block' 2>/dev/null)
status=$?
[ "$status" -eq 1 ] && [ -z "$out" ] || fail "--list of an unknown block ended with $status: $out"

# Keys: every layer's name finds the key; each record keeps its keys and their kinds; every number
# 1 to 254 is a code; an unknown name is said on standard error, status 1, the others still printed.
"$binary" --describe-key --json KEY_ENTER XK_Return NumpadEnter 0x0D AudioVolumeMute KEY_LEFTMETA ArrowUp F5 \
  >"${TMPDIR:-/tmp}/glyphwell-keys.$$" || fail "--describe-key ended with $?"
seq 1 254 | xargs "$binary" --describe-key --json >>"${TMPDIR:-/tmp}/glyphwell-keys.$$" || fail "--describe-key 1..254"
python3 - "${TMPDIR:-/tmp}/glyphwell-keys.$$" <<'PY' || fail "the key records"
import json, re, sys
keys = ["vk", "vk_name", "code", "key", "keyCode", "keysym", "evdev", "hid"]
records = [json.loads(line) for line in open(sys.argv[1], encoding="utf-8")]
assert len(records) == 8 + 254, len(records)
for r in records:
    assert list(r) == keys, list(r)
    assert isinstance(r["vk"], int) and 1 <= r["vk"] <= 254, r
    assert r["vk_name"] is None or r["vk_name"].startswith("VK_"), r
    assert all(isinstance(c, str) for c in r["code"] + r["key"]), r
    assert r["keyCode"] is None or isinstance(r["keyCode"], int), r
    assert all(set(k) == {"name", "value"} and re.fullmatch(r"0x[0-9A-F]{4,8}", k["value"]) for k in r["keysym"]), r
    assert all(set(e) == {"name", "value"} and isinstance(e["value"], int) for e in r["evdev"]), r
    assert all(set(h) == {"page", "usage"} and re.fullmatch(r"0x[0-9A-F]{2}", h["page"])
               and re.fullmatch(r"0x[0-9A-F]{2,3}", h["usage"]) for h in r["hid"]), r
assert [r["vk"] for r in records[:8]] == [13, 13, 13, 13, 173, 91, 38, 116], [r["vk"] for r in records[:8]]
enter = records[0]
assert enter["code"] == ["Enter", "NumpadEnter"] and enter["keyCode"] == 13, enter
assert {"name": "Return", "value": "0xFF0D"} in enter["keysym"] and {"name": "KEY_ENTER", "value": 28} in enter["evdev"], enter
assert {"page": "0x07", "usage": "0x28"} in enter["hid"], enter
assert records[4]["keysym"] == [{"name": "XF86AudioMute", "value": "0x1008FF12"}], records[4]
assert records[8 + 6]["vk_name"] is None and records[8 + 6]["keyCode"] is None, records[8 + 6]
PY
rm -f "${TMPDIR:-/tmp}/glyphwell-keys.$$"
out=$("$binary" --describe-key --json F5 NoSuchKey Escape 2>"${TMPDIR:-/tmp}/glyphwell-usage.$$")
status=$?
[ "$status" -eq 1 ] || fail "an unknown key ended with $status"
[ "$(wc -l <<<"$out")" -eq 2 ] || fail "an unknown key among known ones gave: $out"
grep -q NoSuchKey "${TMPDIR:-/tmp}/glyphwell-usage.$$" || fail "an unknown key was not named on standard error"
"$binary" --describe-key >/dev/null 2>&1
status=$?
[ "$status" -eq 2 ] || fail "--describe-key without a KEY ended with $status"

"$binary" --frobnicate >/dev/null 2>"${TMPDIR:-/tmp}/glyphwell-usage.$$"
status=$?
[ "$status" -eq 2 ] || fail "an unknown option ended with $status"
[ -s "${TMPDIR:-/tmp}/glyphwell-usage.$$" ] || fail "an unknown option said nothing on standard error"

# Export: the whole ASCII table as CSV a spreadsheet reads, 256 rows under a header; to a FILE
# the same bytes; a bad FORMAT or TABLE a usage error; a FILE the writer refuses, status 3.
"$binary" --export csv ascii | python3 -c '
import csv, sys
rows = list(csv.reader(sys.stdin))
assert len(rows) == 1 + 256 and rows[0] == ["Char", "Dec", "Hex", "Oct", "Binary", "Description"], (len(rows), rows[0])
assert rows[1 + 65][:2] == ["A", "65"] and rows[1 + 169][0] == "\u00a9", (rows[66], rows[170])
' || fail "--export csv ascii"
exported="${TMPDIR:-/tmp}/glyphwell-export.$$.html"
"$binary" --export html keys "$exported" || fail "--export html keys FILE ended with $?"
cmp -s "$exported" <("$binary" --export html keys) || fail "--export to a FILE wrote other bytes than to standard output"
rm -f "$exported"
for wrong in "pdf ascii" "csv latin1" "csv"; do
  "$binary" --export $wrong >/dev/null 2>&1
  status=$?
  [ "$status" -eq 2 ] || fail "--export $wrong ended with $status"
done
for refused in / /dev/full; do
  err=$("$binary" --export txt ascii "$refused" 2>&1 >/dev/null)
  status=$?
  [ "$status" -eq 3 ] && [[ "$err" == "glyphwell: cannot export to $refused: "* ]] ||
    fail "--export to $refused ended with $status: $err"
done

# A huge key number is no key, said as such.
err=$("$binary" --describe-key 0x80000000 2>&1 >/dev/null)
status=$?
[ "$status" -eq 1 ] && [ "$err" = "glyphwell: 0x80000000 is no virtual-key code; they run from 1 to 254" ] ||
  fail "--describe-key 0x80000000 ended with $status: $err"

# Standard input that cannot be read: closed, or a folder. A message and status 1, never an abort.
for case in closed folder; do
  if [ "$case" = closed ]; then "$binary" --describe <&- >/dev/null 2>"${TMPDIR:-/tmp}/glyphwell-usage.$$"
  else "$binary" --describe </ >/dev/null 2>"${TMPDIR:-/tmp}/glyphwell-usage.$$"; fi
  status=$?
  [ "$status" -eq 1 ] || fail "a $case standard input ended with $status"
  grep -q "^glyphwell: cannot read standard input: " "${TMPDIR:-/tmp}/glyphwell-usage.$$" ||
    fail "a $case standard input said: $(cat "${TMPDIR:-/tmp}/glyphwell-usage.$$")"
done

# Standard output that cannot be written: its own status, 3, and the reason on standard error; an
# endless input stops with it.
for target in /dev/full closed; do
  for command in "--help" "--describe"; do
    if [ "$target" = closed ]; then "$binary" $command </dev/zero >&- 2>"${TMPDIR:-/tmp}/glyphwell-usage.$$"
    else "$binary" $command </dev/zero >"$target" 2>"${TMPDIR:-/tmp}/glyphwell-usage.$$"; fi
    status=$?
    [ "$status" -eq 3 ] || fail "$command to a $target output ended with $status"
    grep -q "^glyphwell: cannot write to standard output: " "${TMPDIR:-/tmp}/glyphwell-usage.$$" ||
      fail "$command to a $target output said: $(cat "${TMPDIR:-/tmp}/glyphwell-usage.$$")"
  done
done
grep -q "; 3 when standard output" <<<"$help" || fail "--help does not give the status of a failed write"
rm -f "${TMPDIR:-/tmp}/glyphwell-usage.$$"

# A non-blocking standard input with nothing in it yet is waited on, not taken for an error.
python3 - "$binary" <<'PY' || fail "a non-blocking empty pipe"
import os, subprocess, sys, time
read, write = os.pipe()
os.set_blocking(read, False)
child = subprocess.Popen([sys.argv[1], "--describe", "--json"], stdin=read, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
os.close(read)
# Asleep with a non-blocking input means waiting for it; the bound only keeps a fault from hanging.
for _ in range(2000):
    with open(f"/proc/{child.pid}/stat") as stat:
        if stat.read().rsplit(")", 1)[1].split()[0] == "S":
            break
    time.sleep(0.005)
os.write(write, b"\xe2\x82")
os.write(write, b"\xac")
os.close(write)
out, err = child.communicate()
assert child.returncode == 0, (child.returncode, err)
assert out.count(b"\n") == 1 and b'"codepoint":"U+20AC"' in out, out
PY

# An endless input is described as it comes, in bounded memory: 200 MB of NUL through a FIFO,
# and the peak resident size read while the program still waits for more.
fifo="${TMPDIR:-/tmp}/glyphwell-fifo.$$"
mkfifo "$fifo" || fail "mkfifo"
"$binary" --describe <"$fifo" >/dev/null &
pid=$!
exec 3>"$fifo"
head -c 200M /dev/zero >&3
peak=$(awk '/^VmHWM:/ { print $2 }' "/proc/$pid/status")
exec 3>&-
wait "$pid"
status=$?
rm -f "$fifo"
[ "$status" -eq 0 ] || fail "200 MB of NUL ended with $status"
[ -n "$peak" ] && [ "$peak" -lt 65536 ] || fail "200 MB of NUL took a peak of ${peak:-?} kB"
echo PASS
