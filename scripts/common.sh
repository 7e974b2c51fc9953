# The steps that build, play and test share. Sourcing this moves to the root of the project.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

install_missing_packages() {
  if ! command -v dpkg-query >/dev/null; then
    echo "Not a Debian system: make sure that you have the likes of scripts/packages.txt." >&2
    return
  fi
  local wanted installed missing as_root=()
  wanted=$(grep -v -e '^#' -e '^$' scripts/packages.txt | sort)
  installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u)
  mapfile -t missing < <(comm -23 <(echo "$wanted") <(echo "$installed"))
  ((${#missing[@]})) || return 0

  if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
      echo "Missing: ${missing[*]}" >&2
      echo "There is no sudo here to install them with, so root must, with:" >&2
      echo "  apt-get update && apt-get install --no-install-recommends ${missing[*]}" >&2
      exit 1
    fi
    as_root=(sudo)
  fi
  echo "Installing ${missing[*]}"
  "${as_root[@]}" apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

build_assets() {
  [[ -f build/assets/build.ninja ]] || cmake -S assets -B build/assets -G Ninja
  cmake --build build/assets
}

# build_code PRESET [TARGET...]
build_code() {
  local preset=$1
  shift
  # With CI set the tree is configured each time, so that warnings are errors even where it was set up without.
  # Chained, as set -e does not hold where the caller tests the outcome.
  { [[ -f build/$preset/build.ninja && -z ${CI:-} ]] || cmake --preset "$preset"; } &&
    cmake --build --preset "$preset" --target "${@:-all}"
}
