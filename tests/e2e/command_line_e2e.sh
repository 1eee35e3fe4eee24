#!/usr/bin/env bash
# The command line without any display: help, version, descriptions as JSON from arguments and
# from standard input, an invalid byte, and a usage error, each with its exit status.
set -uo pipefail
binary=$1
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
fail() { echo "FAIL: $*"; exit 1; }
command -v python3 >/dev/null || { echo "SKIP: no python3 to read the JSON"; exit 77; }

help=$("$binary" --help) || fail "--help ended with $?"
for option in --describe --find --json --help --version; do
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

"$binary" --frobnicate >/dev/null 2>"${TMPDIR:-/tmp}/glyphwell-usage.$$"
status=$?
[ "$status" -eq 2 ] || fail "an unknown option ended with $status"
[ -s "${TMPDIR:-/tmp}/glyphwell-usage.$$" ] || fail "an unknown option said nothing on standard error"
rm -f "${TMPDIR:-/tmp}/glyphwell-usage.$$"
echo PASS
