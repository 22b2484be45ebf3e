#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need.
# Idempotent: when everything is present it only asks dpkg and returns.
set -euo pipefail
packages=(
    cmake ninja-build g++ make
    qt6-base-dev qt6-base-dev-tools libgl-dev
    firebird-dev libfbclient2 firebird3.0-server-core firebird3.0-server firebird3.0-utils
    libgtest-dev libgmock-dev libbenchmark-dev
    fonts-dejavu-core
)
missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Instalando pacotes: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
