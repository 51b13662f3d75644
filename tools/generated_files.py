"""Writes or checks the files of a generator; shared by the generators under tools/.

Imported by path (tools/ is put on sys.path by each generator), so it has no package.
"""
import os
import sys


def update(root, outputs, checking, generator):
    """Writes every file of outputs ({path below root: text}) whose text differs, or with
    checking only names the stale ones. Returns the generator's exit code: 0, or 1 when
    checking found a stale file."""
    stale = []
    for path, text in outputs.items():
        full = os.path.join(root, path)
        try:
            with open(full, encoding='utf-8', newline='') as f:
                current = f.read()
        except FileNotFoundError:
            current = None
        if current == text:
            continue
        stale.append(path)
        if not checking:
            os.makedirs(os.path.dirname(full), exist_ok=True)
            # Written beside and renamed, so that a check or a build running meanwhile
            # reads the old file or the new one, never a half-written one.
            temporary = '%s.%d.tmp' % (full, os.getpid())
            with open(temporary, 'w', encoding='utf-8', newline='') as f:
                f.write(text)
            os.replace(temporary, full)
    if checking and stale:
        sys.stderr.write('stale generated files (run %s): %s\n' % (generator, ' '.join(stale)))
        return 1
    return 0
