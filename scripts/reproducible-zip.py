"""Zips files the same way every time: in the order of their names, each with the same time
and permissions and nothing else of the file system's (no access or change times), whatever
the build's time, time zone and umask.
   reproducible-zip.py OUT.zip BASE FILE...   (FILEs named in the zip relative to BASE)"""

import os
import sys
import zipfile


def main():
    out, base, files = sys.argv[1], sys.argv[2], sys.argv[3:]
    names = sorted((os.path.relpath(path, base).replace(os.sep, '/'), path) for path in files)
    with zipfile.ZipFile(out, 'w') as archive:
        for name, path in names:
            entry = zipfile.ZipInfo(name, date_time=(2000, 1, 1, 0, 0, 0))
            entry.compress_type = zipfile.ZIP_DEFLATED
            entry.create_system = 3  # Unix, for the permissions below
            entry.external_attr = 0o100644 << 16
            with open(path, 'rb') as f:
                archive.writestr(entry, f.read(), compresslevel=9)


if __name__ == '__main__':
    main()
