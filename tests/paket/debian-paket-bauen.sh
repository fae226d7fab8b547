#!/usr/bin/env bash
# debian-paket-bauen.sh <checkout> <folder>: builds the Debian package as a maintainer would,
# with dpkg-buildpackage on a clean copy of the checkout (the files git tracks or would add,
# nothing a build left behind), once without any address and once more with every address
# given. For DebianPaketTest.cpp, which looks at what lies in <folder> afterwards:
#   <folder>/ohne/, <folder>/mit/   the .deb, .changes and .buildinfo of each build, and the
#                                   package's files unpacked in inhalt/
#   <folder>/bau.log                what the builds said
# Exits 77 (the test is skipped) when a tool for it is missing.
set -euo pipefail
quelle=$1
ordner=$2

for werkzeug in git dpkg-buildpackage dh lintian man; do
    command -v "$werkzeug" >/dev/null || { echo "$werkzeug is not installed (test.sh installs it)"; exit 77; }
done

git -C "$quelle" rev-parse --git-dir >/dev/null 2>&1 || { echo "$quelle is no git checkout"; exit 77; }

rm -rf "$ordner"
mkdir -p "$ordner/bau/spielesammlung"
kopie=$ordner/bau/spielesammlung
dateien=()
while IFS= read -r -d '' datei; do
    # A file deleted but not yet committed is not in the clone either.
    [ -e "$quelle/$datei" ] || [ -L "$quelle/$datei" ] || continue
    dateien+=("$datei")
done < <(git -C "$quelle" ls-files -z --cached --others --exclude-standard)
# All in a few calls, not two programs a file.
(cd "$quelle" && printf '%s\0' "${dateien[@]}" | xargs -0 cp -P --parents -t "$kopie")

ablegen() {
    mkdir -p "$ordner/$1"
    mv "$ordner"/bau/*.deb "$ordner"/bau/*.changes "$ordner"/bau/*.buildinfo "$ordner/$1/"
    dpkg-deb -x "$ordner/$1/spielesammlung_1.0.0-1_amd64.deb" "$ordner/$1/inhalt"
}

cd "$kopie"
# Nothing of the tester's environment may give the package an address.
env -u SPIELE_HOMEPAGE -u SPIELE_BILDER -u SPIELE_BETREUER \
    dpkg-buildpackage -us -uc -b -j2 >"$ordner/bau.log" 2>&1 || { tail -n 40 "$ordner/bau.log"; exit 1; }
ablegen ohne

# The same tree with the addresses given (the documentation's domain, example.org); only what
# they change is made anew.
rm -f debian/debhelper-build-stamp
SPIELE_HOMEPAGE=https://example.org/spiele/ SPIELE_BILDER=https://example.org/spiele/bilder \
    SPIELE_BETREUER='Ada Beispiel <ada@example.org>' \
    dpkg-buildpackage -us -uc -b -nc -j2 >>"$ordner/bau.log" 2>&1 || { tail -n 40 "$ordner/bau.log"; exit 1; }
ablegen mit
echo "built into $ordner"
