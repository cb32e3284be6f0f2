#!/usr/bin/env bash
# Makes a throw-away test CA and a server certificate for the DNS name "localhost" signed by it:
#   standins/make-test-ca.sh DIR
# writes DIR/ca.pem (the certificate to trust), DIR/ca.key, DIR/server.pem and DIR/server.key.
# Wine matches only DNS names in a server certificate, never IP addresses, so tests and the demo
# use https://localhost:PORT. Each call makes a new CA with a name of its own, so two CAs made
# for one test run can never stand in for each other.
set -euo pipefail
dir="${1:?usage: make-test-ca.sh DIR}"
mkdir -p "$dir"
cd "$dir"
tag="$(date +%s)-$$-$RANDOM"
# The server certificate's validity lies inside the CA's: made a second later, a certificate of
# the same length would end a second after its issuer, and Wine's chain check rejects a
# certificate that outlives its issuer (ERROR_WINHTTP_SECURE_INVALID_CERT in the handshake).
ca_days=31
days=30
# The CA's key, which signs both certificates, is RSA: Wine 8's chain check refuses an ECDSA
# signature whose r or s has fewer than 32 significant bytes (about one signature in 128), so
# with an EC CA about one session's update check in 64 failed its TLS handshake. RSA
# signatures have a fixed length. The server's own key stays EC (the handshake's signature is
# checked elsewhere, and an EC key is made at once).
openssl req -x509 -newkey rsa:2048 -nodes -sha256 -days "$ca_days" \
  -keyout ca.key -out ca.pem -subj "/O=Kavrin test/CN=Kavrin Test CA $tag" \
  -addext "basicConstraints=critical,CA:TRUE" \
  -addext "keyUsage=critical,keyCertSign,cRLSign" 2>/dev/null
openssl req -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -sha256 -keyout server.key -out server.csr \
  -subj "/O=Kavrin test/CN=localhost" 2>/dev/null
cat > server.ext <<'EXT'
subjectAltName=DNS:localhost
basicConstraints=critical,CA:FALSE
keyUsage=critical,digitalSignature
extendedKeyUsage=serverAuth
EXT
openssl x509 -req -sha256 -days "$days" -in server.csr -CA ca.pem -CAkey ca.key \
  -set_serial "0x$(openssl rand -hex 8)" -extfile server.ext -out server.pem 2>/dev/null
rm -f server.csr server.ext
