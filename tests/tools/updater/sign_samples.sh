#!/usr/bin/env bash
# Usage: sign_samples.sh PROGRAM FOLDER
# Fills FOLDER with copies of PROGRAM, signed in several ways with keys that are gone again afterwards.
# The certificates are self-signed, which Wine accepts and Windows does not: here it is the fingerprint that decides.
set -euo pipefail
program=$1
folder=$2
keys=$(mktemp -d)
trap 'rm -rf "$keys"' EXIT

quietly() {
    "$@" >"$keys/log" 2>&1 || { cat "$keys/log" >&2 && false; }
}

# Every certificate has the maker's name, since anybody can write that into one.
make_certificate() {
    local name=$1 serial=$2
    quietly openssl req -x509 -newkey rsa:2048 -noenc -days 3650 -subj /CN=Quarnel -set_serial "$serial" \
        -addext extendedKeyUsage=codeSigning -keyout "$keys/$name.key" -out "$keys/$name.pem"
}

sign() {
    local name=$1 sample=$2
    rm -f "$folder/$sample"
    quietly osslsigncode sign -h sha256 -certs "$keys/$name.pem" -key "$keys/$name.key" "${@:3}" \
        -in "$program" -out "$folder/$sample"
}

mkdir -p "$folder"
make_certificate maker 1
make_certificate stranger 2
make_certificate impostor 1

cp "$program" "$folder/unsigned.exe"
sign maker maker.exe
sign stranger stranger.exe
# These two carry the maker's certificate along, and the impostor's signature even refers to it by name and number.
sign stranger borrower.exe -ac "$keys/maker.pem"
sign impostor impostor.exe -ac "$keys/maker.pem"
openssl x509 -in "$keys/maker.pem" -noout -fingerprint -sha256 | cut -d= -f2 | tr -d ':\n' >"$folder/maker.txt"
