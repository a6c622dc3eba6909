# What the scripts share: installing the packages, and building. Sourced, not run.

set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

fail() {
  echo "$(basename "$0"): $*" >&2
  exit 1
}

# Installs those of scripts/packages.txt that are missing.
install_packages() {
  local wanted missing as_root=()
  mapfile -t wanted < <(grep -v '^\(#\|$\)' "$root/scripts/packages.txt")
  if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
    [[ -n ${QELVAR_NO_INSTALL:-} ]] && return
    fail "no apt here: install the equivalents of scripts/packages.txt, then run this with QELVAR_NO_INSTALL=1."
  fi

  mapfile -t missing < <(
    comm -23 <(printf '%s\n' "${wanted[@]}" | sort) \
      <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' "${wanted[@]}" 2>/dev/null | sed -n 's/^installed //p' | sort -u)
  )
  ((${#missing[@]} == 0)) && return

  if ((EUID != 0)); then
    command -v sudo >/dev/null || fail "no sudo here: as root, run: apt-get install ${missing[*]}"
    as_root=(sudo)
  fi
  echo "Installing ${missing[*]}"
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# configure FOLDER [CMAKE_OPTION...]: does nothing to a configured folder unless there are options.
configure() {
  local folder=$1
  shift
  if (($# > 0)) || [[ ! -f $folder/build.ninja ]]; then
    cmake -S "$root" -B "$folder" -G Ninja --log-level=WARNING "$@" >/dev/null
  fi
}

# build FOLDER [TARGET...]: runs no more compilers at once than the memory has room for.
build() {
  local folder=$1 jobs by_memory
  shift
  jobs=$(nproc)
  by_memory=$(awk '/^MemTotal/ { print int($2 / 1200000) + 1 }' /proc/meminfo)
  ninja -C "$folder" -j "$((jobs < by_memory ? jobs : by_memory))" "$@"
}

# start_server PROGRAM [OPTION...]: sets server_pid, and server_url once the server is listening.
start_server() {
  local line
  coproc server { exec "$@"; }
  server_pid=$!
  read -r -u "${server[0]:-}" line 2>/dev/null || fail "the server did not start."
  server_url=${line#listening on }
}

# Ends what this script started in the background, and waits until it is gone.
stop_jobs() {
  local running
  mapfile -t running < <(jobs -p)
  kill "${running[@]}" 2>/dev/null || true
  wait
}

# report WHAT FIGURE UNIT GOAL: one row of the benchmarks' table.
report() { printf '  %-52s %10s %-4s %s\n' "$@"; }
