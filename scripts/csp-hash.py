"""Prints the source expression that lets a content security policy allow one inline element
whose text is the file's: 'sha256-<base64 of the SHA-256 of its bytes>'.
   csp-hash.py FILE"""

import base64
import hashlib
import sys

with open(sys.argv[1], 'rb') as f:
    digest = hashlib.sha256(f.read()).digest()
print(f"'sha256-{base64.b64encode(digest).decode('ascii')}'", end='')
