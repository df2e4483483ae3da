# shellcheck shell=bash
# Helpers shared by the packaging tests; each test sources this file.

# The launcher texts are Russian: pattern matching must see characters, not bytes.
export LC_ALL=C.UTF-8

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Stops the test early with the Debian package to install when a tool is missing,
# so that a bare machine reports what to do instead of "command not found".
require_tool() {
  local tool=$1 package=$2
  command -v "$tool" >/dev/null || fail "$tool is missing: install the Debian package $package (make test-deps)"
}

# The desktop entry is the anchor of the launcher files: its name without
# ".desktop" is the reverse-DNS id that the icon and the metainfo must share.
# The practice launcher's entry beside it is named after it, with ".Practice".
app_id_of() {
  local packaging_dir=$1
  local entries=() entry
  for entry in "$packaging_dir"/*.desktop; do
    [[ $entry == *.Practice.desktop ]] || entries+=("$entry")
  done
  if [[ ${#entries[@]} -ne 1 || ! -f ${entries[0]} ]]; then
    fail "expected exactly one desktop entry in $packaging_dir, found: ${entries[*]}"
  fi
  basename "${entries[0]}" .desktop
}

# Prints the value of a key of the [Desktop Entry] group, or nothing when absent.
desktop_value() {
  local file=$1 key=$2
  awk -v key="$key" '
    /^\[/ { group = $0; next }
    group == "[Desktop Entry]" && index($0, key "=") == 1 {
      print substr($0, length(key) + 2)
      exit
    }' "$file"
}

# Prints the text an XPath expression selects in an XML file, or nothing.
xml_text() {
  local file=$1 xpath=$2
  xmllint --xpath "string($xpath)" "$file" 2>/dev/null || true
}

# The tests collect every mismatch before failing so that one run shows them all.
errors=()

expect_equal() {
  local what=$1 expected=$2 actual=$3
  [[ "$actual" == "$expected" ]] || errors+=("$what: expected '$expected', got '$actual'")
}

report_errors() {
  local context=$1
  if [[ ${#errors[@]} -ne 0 ]]; then
    printf 'FAIL: %s\n' "${errors[@]/#/$context: }" >&2
    exit 1
  fi
}
