#!/usr/bin/env bash
# Builds the station in release mode and makes its Debian package from the
# install rules (cmake/Install.cmake): build/release/tallyvo_<version>_amd64.deb.
# JOBS sets the build's parallelism (4 by default: the machine is shared).
# The release build carries Debian's hardening flags (cmake/Tallyvo.cmake).
# Then lintian checks the package: an error or a warning fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${TALLYVO_BUILD:-build/release}
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTALLYVO_TESTS=OFF >/dev/null
cmake --build "$BUILD" -j"${JOBS:-4}" --target tallyvo create_demo_db
rm -f "$BUILD"/tallyvo_*.deb
(umask 022 && cd "$BUILD" && cpack -G DEB >/dev/null)
deb=$(ls "$BUILD"/tallyvo_*.deb)
if command -v lintian >/dev/null; then
  lintian --fail-on error,warning "$deb" || { echo "lintian rechazó $deb" >&2; exit 1; }
else
  echo "lintian no está instalado: $deb no se revisó (apt-get install lintian)" >&2
fi
echo "$deb"
