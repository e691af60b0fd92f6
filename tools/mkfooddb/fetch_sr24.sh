#!/bin/sh
# Fetches the pinned Debian package that carries the USDA National Nutrient Database for Standard
# Reference, Release 24, checks it and unpacks its food files into DIR/usda_sr24; does nothing once
# they are there. The package is only the data's carrier: nothing of it is installed or run.
# usage: fetch_sr24.sh DIR. On failure the failing step's own message is on stderr.
set -e
dir=$1
package=cronometer
version=0.9.9+dfsg1-1
deb=${package}_${version}_all.deb
sha256=6d66c9fe6722c52e100cf563e4d3ced7ce0f585b8594f9bca0b3f76704b8c0ab
if [ -f "$dir/usda_sr24/foods.index" ]; then
  exit 0
fi
mkdir -p "$dir"
cd "$dir"
# One try, short timeouts: an unreachable mirror fails in seconds instead of after retries.
apt_options="-q -o Acquire::Retries=0 -o Acquire::http::Timeout=5 -o Acquire::https::Timeout=5"
if [ ! -f "$deb" ]; then
  if ! ls /var/lib/apt/lists/*_Packages* >/dev/null 2>&1; then
    if [ "$(id -u)" -eq 0 ]; then
      apt-get $apt_options update >&2
    else
      sudo -n apt-get $apt_options update >&2
    fi
  fi
  apt-get $apt_options download "$package=$version" >&2
fi
if ! echo "$sha256  $deb" | sha256sum -c --status; then
  echo "fetch_sr24.sh: $deb does not have the SHA-256 $sha256" >&2
  rm -f "$deb"
  exit 1
fi
rm -rf unpacked usda_sr24.part
dpkg-deb -x "$deb" unpacked
mkdir usda_sr24.part
(cd usda_sr24.part && cmake -E tar xf ../unpacked/usr/share/cronometer/usda_sr24.jar)
mv usda_sr24.part/usda_sr24 usda_sr24
rm -rf unpacked usda_sr24.part
