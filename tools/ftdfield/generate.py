#!/usr/bin/env python3
"""Generates the FTD field dictionary's C++ sources from tools/ftdfield/dictionary.txt.

    generate.py           write the generated files
    generate.py --check   exit 1 (naming the stale files) when a generated file differs

The table is checked before anything is written: every record's layout (natural
alignment in memory, members packed on the wire) must give the struct and wire sizes the
table states, FieldIDs and record names must be unique, no record may exceed the 80
member places of a description, texts must fit their 128-byte places, and every field
use of the package catalogue must name a current record.
"""
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
import generated_files  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..'))
TABLE = 'tools/ftdfield/dictionary.txt'
GENERATOR = 'tools/ftdfield/generate.py'
MEMBER_CAPACITY = 80
TEXT_CAPACITY = 127  # 128-byte places, the last byte stays NUL

KINDS = {  # kind -> (C type, alignment, member type code)
    'char': ('char', 1, 'MT_CHARS'),
    'int32': ('int32_t', 4, 'MT_INT32'),
    'double': ('double', 8, 'MT_DOUBLE'),
}


class TableError(Exception):
    pass


class Member:
    def __init__(self, name, kind, width, is_array, default):
        self.name, self.kind, self.width, self.is_array, self.default = name, kind, width, is_array, default
        self.struct_offset = self.wire_offset = None


class Field:
    def __init__(self, legacy, name, field_id, desc, struct_size, wire_size, type_name, meaning, line):
        self.legacy, self.name, self.field_id, self.desc = legacy, name, field_id, desc
        self.struct_size, self.wire_size = struct_size, wire_size
        self.type_name = type_name or name
        self.meaning, self.line = meaning, line
        self.members = []


class Package:
    def __init__(self, tid, kind, engine, line):
        self.tid, self.kind, self.engine, self.line = tid, kind, engine, line
        self.uses = []


FIELD_RE = re.compile(r'^(field|legacy) (\w+) (0x[0-9A-Fa-f]{4}) "([^"]*)" struct (\d+) wire (\d+)'
                      r'(?: typename (\w+))?\s*(?:#\s*(.*))?$')
MEMBER_RE = re.compile(r'^\s+(\w+) (char|char\[(\d+)\]|int32|double)(?: = (-?\d+))?\s*$')
PACKAGE_RE = re.compile(r'^package (0x[0-9A-Fa-f]{4}) (\S+) (\S+)\s*$')
USE_RE = re.compile(r'^\s+(\w+) (\d+)\.\.(\d+)\s*$')


def parse(text):
    fields, packages, current = [], [], None
    for number, raw in enumerate(text.split('\n'), 1):
        line = raw.rstrip('\n')
        if not line.strip() or line.startswith('#'):
            continue
        m = FIELD_RE.match(line)
        if m:
            kind, name, fid, desc, ssz, wsz, tname, meaning = m.groups()
            if packages:
                raise TableError('line %d: fields must precede the packages' % number)
            if kind == 'legacy' and not tname:
                raise TableError('line %d: a legacy field names its type-name text' % number)
            current = Field(kind == 'legacy', name, int(fid, 16), desc, int(ssz), int(wsz), tname,
                            (meaning or '').strip(), number)
            fields.append(current)
            continue
        m = PACKAGE_RE.match(line)
        if m:
            current = Package(int(m.group(1), 16), m.group(2), m.group(3), number)
            packages.append(current)
            continue
        m = MEMBER_RE.match(line)
        if m and isinstance(current, Field):
            name, kind, n, default = m.groups()
            if kind.startswith('char['):
                member = Member(name, 'char', int(n), True, None if default is None else int(default))
            else:
                width = {'char': 1, 'int32': 4, 'double': 8}[kind]
                member = Member(name, kind, width, False, None if default is None else int(default))
            if member.default is not None and member.kind != 'int32':
                raise TableError('line %d: only int32 members take a default' % number)
            current.members.append(member)
            continue
        m = USE_RE.match(line)
        if m and isinstance(current, Package):
            current.uses.append((m.group(1), int(m.group(2)), int(m.group(3))))
            continue
        raise TableError('line %d: cannot read "%s"' % (number, line))
    return fields, packages


def gbk(text):
    try:
        return text.encode('gbk')
    except UnicodeEncodeError as e:
        raise TableError('"%s" has no GBK form: %s' % (text, e))


def lay_out(field):
    offset = wire = 0
    largest = 1
    for m in field.members:
        align = KINDS[m.kind][1]
        offset = (offset + align - 1) // align * align
        m.struct_offset, m.wire_offset = offset, wire
        offset += m.width
        wire += m.width
        largest = max(largest, align)
    return (offset + largest - 1) // largest * largest, wire


def check(fields, packages):
    by_name, by_id = {}, {}
    for f in fields:
        where = 'line %d (%s)' % (f.line, f.name)
        if f.name in by_name:
            raise TableError('%s: record defined twice' % where)
        if f.field_id in by_id:
            raise TableError('%s: FieldID 0x%04X already used by %s' % (where, f.field_id, by_id[f.field_id].name))
        by_name[f.name], by_id[f.field_id] = f, f
        if not f.members:
            raise TableError('%s: no members' % where)
        if len(f.members) > MEMBER_CAPACITY:
            raise TableError('%s: %d members, a description holds %d' % (where, len(f.members), MEMBER_CAPACITY))
        names = [m.name for m in f.members]
        if len(set(names)) != len(names):
            raise TableError('%s: a member name occurs twice' % where)
        for text in [f.type_name] + names:
            if len(text) > TEXT_CAPACITY:
                raise TableError('%s: "%s" is longer than %d' % (where, text, TEXT_CAPACITY))
        if len(gbk(f.desc)) > TEXT_CAPACITY:
            raise TableError('%s: description longer than %d bytes' % (where, TEXT_CAPACITY))
        struct_size, wire_size = lay_out(f)
        if (struct_size, wire_size) != (f.struct_size, f.wire_size):
            raise TableError('%s: layout gives struct %d wire %d, the table states struct %d wire %d'
                             % (where, struct_size, wire_size, f.struct_size, f.wire_size))
    seen_legacy = False
    for f in fields:
        if f.legacy:
            seen_legacy = True
        elif seen_legacy:
            raise TableError('line %d: current fields must precede the legacy ones' % f.line)
    tids = set()
    for p in packages:
        where = 'line %d (package 0x%04X)' % (p.line, p.tid)
        if p.tid in tids:
            raise TableError('%s: TID listed twice' % where)
        tids.add(p.tid)
        if not p.uses:
            raise TableError('%s: no field uses' % where)
        for name, lo, hi in p.uses:
            f = by_name.get(name)
            if f is None or f.legacy:
                raise TableError('%s: %s is not a current record' % (where, name))
            if not 0 <= lo <= hi:
                raise TableError('%s: bad occurrence range %d..%d' % (where, lo, hi))
    return by_name


def c_string(data):
    """A C++ literal holding exactly the given bytes; bytes above 0x7E become escapes."""
    out, escaped = ['"'], False
    for b in data:
        ch = chr(b)
        if b < 0x20 or b > 0x7E or ch in '"\\?':
            out.append('\\x%02X' % b)
            escaped = True
            continue
        if escaped and ch in '0123456789abcdefABCDEF':
            out.append('" "')  # a hex escape would swallow the digit
        out.append(ch)
        escaped = False
    out.append('"')
    return ''.join(out)


def banner(comment='//'):
    return ('%s Generated from %s by %s; do not edit.\n' % (comment, TABLE, GENERATOR))


def record_body(f, after_members):
    """The members of record f, the lines after_members, the end of the struct and its
    constructor: all zero, then the defaults."""
    lines = []
    for m in f.members:
        ctype = KINDS[m.kind][0]
        lines.append('  %s %s%s;' % (ctype, m.name, '[%d]' % m.width if m.is_array else ''))
    lines += after_members
    lines += ['};', '', 'inline %s::%s() {' % (f.name, f.name),
              '  std::memset(static_cast<void*>(this), 0, sizeof(*this));']
    for m in f.members:
        if m.default is not None:
            lines.append('  %s = %d;' % (m.name, m.default))
    lines += ['}', '']
    return lines


def struct_decl(f, slots, index):
    lines = ['// 0x%04X: %s%s' % (f.field_id, f.meaning or f.name,
                                  '' if not f.legacy else ' (older form; type name "%s")' % f.type_name),
             'struct %s {' % f.name,
             '  %s();' % f.name,
             '  static constexpr tavir_wux::CFieldDescribe& m_Describe = %s[%d].m_Describe;' % (slots, index)]
    return lines + record_body(f, [])


def header(fields, guard_comment, slots, register_fn, register_doc):
    out = [banner().rstrip('\n'), '//']
    out += ['// ' + l if l else '//' for l in guard_comment]
    out += ['#pragma once', '',
            '#include <cstdint>', '#include <cstring>', '',
            '#include "ftdfield/FtdDescribeSlot.h"', '#include "ftdprotocol/FieldDescribe.h"', '',
            '// The descriptions of the records below, in registration order.',
            'extern TFtdDescribeSlot %s[%d];' % (slots, len(fields)), '']
    out += ['// ' + l for l in register_doc]
    out += ['void %s();' % register_fn, '']
    out.append('// One registration step per record, called by %s in this order.' % register_fn)
    for f in fields:
        out.append('void RegisterField_%s();' % f.name)
    out.append('')
    for i, f in enumerate(fields):
        out += struct_decl(f, slots, i)
    return '\n'.join(out).rstrip('\n') + '\n'


def conversion_steps(f):
    """The record/wire conversion steps of a record: texts lying next to each other in both
    the record and the wire body join into one copy; each number is a step of its own.
    CFieldDescribe::SetupMember joins members the same way."""
    steps = []  # [struct offset, wire offset, size, width]
    for m in f.members:
        width = 0 if m.kind == 'char' else m.width
        last = steps[-1] if steps else None
        if (width == 0 and last is not None and last[3] == 0 and last[0] + last[2] == m.struct_offset
                and last[1] + last[2] == m.wire_offset):
            last[2] += m.width
        else:
            steps.append([m.struct_offset, m.wire_offset, m.width, width])
    return steps


def constant_description(f):
    """The constant tables of one record's description and its registration step: members
    (with their names) for the dump, conversion steps for the hot path, both read-only data
    of the library; the layout is checked against the compiler's."""
    n = f.name
    out = ['// ---- %s (0x%04X)' % (n, f.field_id),
           'static constexpr TFieldMember kMembers_%s[] = {' % n]
    for m in f.members:
        out.append('    {%s, %d, %d, %d, "%s"},' % (KINDS[m.kind][2], m.struct_offset, m.wire_offset, m.width, m.name))
    out.append('};')
    out.append('static constexpr TFieldCopy kCopies_%s[] = {' % n)
    for step in conversion_steps(f):
        out.append('    {%d, %d, %d, %d},' % tuple(step))
    out.append('};')
    out.append('static_assert(sizeof(%s) == %d, "%s struct size");' % (n, f.struct_size, n))
    out.append('static_assert(FtdWireSize(kMembers_%s) == %d, "%s wire size");' % (n, f.wire_size, n))
    for m in f.members:
        out.append('static_assert(offsetof(%s, %s) == %d && sizeof(%s::%s) == %d, "%s::%s layout");'
                   % (n, m.name, m.struct_offset, n, m.name, m.width, n, m.name))
    out.append('')
    out.append('void RegisterField_%s() {' % n)
    out.append('  BuildFtdDescribe(&%s::m_Describe, 0x%04X, sizeof(%s), %d, "%s",' % (n, f.field_id, n, f.wire_size,
                                                                                     f.type_name))
    out.append('                   %s, kMembers_%s, kCopies_%s);' % (c_string(gbk(f.desc)), n, n))
    out.append('  REGISTER_FIELD(%s);' % n)
    out.append('}')
    out.append('')
    return out


def source(fields, header_name, slots, register_fn, all_ids=None):
    out = [banner().rstrip('\n'), '',
           '#include "ftdfield/%s.h"' % header_name, '',
           '#include <cstddef>', '',
           '#include "ftdfield/FtdFieldRegister.h"', '',
           'using tavir_wux::MT_CHARS;', 'using tavir_wux::MT_DOUBLE;', 'using tavir_wux::MT_INT32;',
           'using tavir_wux::TFieldCopy;', 'using tavir_wux::TFieldMember;', '']
    if all_ids is not None:
        out.append('// Every FieldID of the dictionary, current and legacy: no two may be equal.')
        out.append('static constexpr uint16_t kAllFieldIds[] = {')
        for i in range(0, len(all_ids), 10):
            out.append('    ' + ' '.join('0x%04X,' % x for x in all_ids[i:i + 10]))
        out.append('};')
        out.append('static_assert(FtdFieldIdsDistinct(kAllFieldIds), "duplicate FieldID in the dictionary");')
        out.append('')
    out.append('TFtdDescribeSlot %s[%d];' % (slots, len(fields)))
    out.append('')
    for f in fields:
        out += constant_description(f)
    out.append('void %s() {' % register_fn)
    for f in fields:
        out.append('  RegisterField_%s();' % f.name)
    out.append('}')
    return '\n'.join(out) + '\n'


def package_source(packages, by_name):
    out = [banner().rstrip('\n'), '',
           '#include "ftdfield/FTDCPackageDefineMap.h"', '',
           '#include "ftdfield/FtdData.h"', '']
    for p in packages:
        out.append('static TFieldUse kUses_%04X[] = {' % p.tid)
        for name, lo, hi in p.uses:
            out.append('    {0x%04X, &%s::m_Describe, %d, %d},' % (by_name[name].field_id, name, lo, hi))
        out.append('};')
    out.append('')
    out.append('TPackageDefine g_PackageDefineTable[] = {')
    for p in packages:
        out.append('    {0x%04X, %d, kUses_%04X},  // %s %s' % (p.tid, len(p.uses), p.tid, p.kind, p.engine))
    out.append('};')
    out.append('')
    out.append('const int g_PackageDefineCount = static_cast<int>(sizeof(g_PackageDefineTable) / sizeof(g_PackageDefineTable[0]));')
    out.append('static_assert(sizeof(g_PackageDefineTable) / sizeof(g_PackageDefineTable[0]) == %d, "catalogue rows");'
               % len(packages))
    return '\n'.join(out) + '\n'


def test_list(fields):
    out = [banner().rstrip('\n'),
           '// Every record type in registration order, for the tests: FTD_FIELD(record).']
    for f in fields:
        out.append('FTD_FIELD(%s)' % f.name)
    return '\n'.join(out) + '\n'


# ---- The public records header and the framework header that wraps it.
#
# Applications see the current records as plain structs in PUBLIC_RECORDS, which includes
# nothing of the framework. Each struct ends with RECORD_HOOK(index): empty for
# applications; FtdData.h defines it to the record's static description before including
# the public header, so the library and the applications share one definition of every
# record (a static member changes no layout).
PUBLIC_RECORDS = 'source/ftdfield/ZenqFtdcUserApiStruct.h'
RECORD_HOOK = 'ZENQ_FTD_RECORD_DESCRIBE'


def public_struct_decl(f, index):
    lines = ['// 0x%04X: %s' % (f.field_id, f.meaning or f.name),
             'struct %s {' % f.name,
             '  %s();' % f.name]
    return lines + record_body(f, ['  %s(%d)' % (RECORD_HOOK, index)])


def public_records_header(fields):
    out = [banner().rstrip('\n'), '//',
           '// Public. The records of the API libraries: plain structs with members in declaration',
           '// order, natural alignment and host byte order. A record is all zero when constructed,',
           '// apart from the members that have a default. Usable from any thread; owns nothing.',
           '#pragma once', '',
           '#include <cstdint>', '#include <cstring>', '',
           '#ifndef %s' % RECORD_HOOK,
           '#define %s(index)' % RECORD_HOOK,
           '#endif', '']
    for i, f in enumerate(fields):
        out += public_struct_decl(f, i)
    return '\n'.join(out).rstrip('\n') + '\n'


def framework_records_header(fields, slots, register_fn):
    public_name = os.path.basename(PUBLIC_RECORDS)
    out = [banner().rstrip('\n'), '//',
           '// The current FTD field records as the framework sees them: the public records of',
           '// %s, each with its static description m_Describe. Records may be used' % public_name,
           '// from any thread. The descriptions are built on the loading thread by',
           '// %s() during start-up and are read-only afterwards. Inside the libraries' % register_fn,
           '// this header comes before any public header, so that no file sees the records',
           '// without their descriptions.',
           '#pragma once', '',
           '#include <cstdint>', '#include <cstring>', '',
           '#include "ftdfield/FtdDescribeSlot.h"', '#include "ftdprotocol/FieldDescribe.h"', '',
           '// The descriptions of the records, in registration order.',
           'extern TFtdDescribeSlot %s[%d];' % (slots, len(fields)), '',
           '// Builds and registers the description of every current record, in dictionary order.',
           '// Start-up only; a FieldID already registered stops the process.',
           'void %s();' % register_fn, '',
           '// One registration step per record, called by %s in this order.' % register_fn]
    for f in fields:
        out.append('void RegisterField_%s();' % f.name)
    out += ['',
            '#ifdef %s' % RECORD_HOOK,
            '#error "%s was included before ftdfield/FtdData.h"' % public_name,
            '#endif',
            '#define %s(index) \\' % RECORD_HOOK,
            '  static constexpr tavir_wux::CFieldDescribe& m_Describe = %s[index].m_Describe;' % slots,
            '#include "%s"' % public_name]
    return '\n'.join(out) + '\n'


def generate(text):
    fields, packages = parse(text)
    by_name = check(fields, packages)
    current = [f for f in fields if not f.legacy]
    legacy = [f for f in fields if f.legacy]
    ids = [f.field_id for f in fields]
    return {
        'source/ftdfield/FtdData.h': framework_records_header(current, 'g_FtdDescribes', 'RegisterFtdFields'),
        PUBLIC_RECORDS: public_records_header(current),
        'source/ftdfield/FtdData.cpp': source(current, 'FtdData', 'g_FtdDescribes', 'RegisterFtdFields', ids),
        'source/ftdfield/OldFtdData.h': header(
            legacy,
            ['The legacy FTD field records: older forms of four current records (a 21-byte',
             'IPAddress), registered after the package catalogue under their own FieldIDs and the',
             'type-name and description texts of their current records. Same rules as FtdData.h.'],
            'g_OldFtdDescribes', 'RegisterOldFtdFields',
            ['Builds and registers the legacy descriptions; run after InitPackageDefineMap().',
             'Start-up only; a FieldID already registered stops the process.']),
        'source/ftdfield/OldFtdData.cpp': source(legacy, 'OldFtdData', 'g_OldFtdDescribes', 'RegisterOldFtdFields'),
        'source/ftdfield/PackageDefineTable.cpp': package_source(packages, by_name),
        'tests/ftdfield/FtdFieldList.inc': test_list(fields),
    }


def main(argv):
    check_only = '--check' in argv[1:]
    with open(os.path.join(ROOT, TABLE), encoding='utf-8') as f:
        text = f.read()
    try:
        outputs = generate(text)
    except TableError as e:
        print('%s: %s' % (TABLE, e), file=sys.stderr)
        return 2
    return generated_files.update(ROOT, outputs, check_only, GENERATOR)


if __name__ == '__main__':
    sys.exit(main(sys.argv))
