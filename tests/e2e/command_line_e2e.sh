#!/usr/bin/env bash
# The command line without any display: help, version, descriptions as JSON from arguments and
# from standard input, an invalid byte, and a usage error, each with its exit status.
set -uo pipefail
binary=$1
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
fail() { echo "FAIL: $*"; exit 1; }
command -v python3 >/dev/null || { echo "SKIP: no python3 to read the JSON"; exit 77; }

help=$("$binary" --help) || fail "--help ended with $?"
for option in --describe --find --describe-key --json --help --version; do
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

# Find: "copyright" by its name, the euro sign by a notation; a notation with no digits finds nothing.
[ "$("$binary" --find --json copyright | head -n 1)" = '{"table":"ascii","code":169,"match":"description: Copyright Sign"}' ] ||
  fail "--find copyright"
grep -q '"code":128' <<<"$("$binary" --find --json '%E2%82%AC')" || fail "--find %E2%82%AC"
"$binary" --find 0x >/dev/null
status=$?
[ "$status" -eq 1 ] || fail "--find 0x ended with $status"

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
rm -f "${TMPDIR:-/tmp}/glyphwell-usage.$$"
echo PASS
