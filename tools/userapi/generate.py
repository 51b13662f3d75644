#!/usr/bin/env python3
"""Generates the user API engine's interface headers and tables from tools/userapi/userapi.txt.

    generate.py           write the generated files
    generate.py --check   exit 1 (naming the stale files) when a generated file differs

The table is checked before anything is written: slots run without gaps (0..124 for the
request interface, 0..172 for the callback interface), names are unique, every record
names a current record of tools/ftdfield/dictionary.txt, every dispatched TID has one
handler, and the kinds and modes are known ones.
"""
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
import generated_files  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..'))
TABLE = 'tools/userapi/userapi.txt'
GENERATOR = 'tools/userapi/generate.py'
DICTIONARY = 'tools/ftdfield/dictionary.txt'
OUT_DIR = 'source/vimboapi/zenquserapi'
TEST_DIR = 'tests/vimboapi/zenquserapi'
API_SLOTS = 125
SPI_SLOTS = 173
RSP_INFO = 'CFTDZenqRspInfoField'
# Handlers that no callback names: TID and handler.
EXTRA_HANDLERS = [(0x5031, 'HandleDissemination'), (0x5070, 'HandleDeltaMarketData')]

FLOWS = ('dialog', 'query', 'yqflow')
REQ_MODES = ('common', 'password', 'login', 'cert')
RSP_MODES = ('', 'login', 'reqlimit', 'instrument', 'certificate')
RTN_MODES = ('', 'depth', 'undispatched')


class TableError(Exception):
    pass


class Row:
    def __init__(self, kind, slot, name, line, tid=None, record=None, flow=None, mode='', decl=None):
        self.kind, self.slot, self.name, self.line = kind, slot, name, line
        self.tid, self.record, self.flow, self.mode, self.decl = tid, record, flow, mode, decl

    @property
    def param(self):
        """The record parameter's name: "p" and the record type without CFTDZenq and Field."""
        stem = self.record
        for prefix in ('CFTDZenq', 'CFTD'):
            if stem.startswith(prefix):
                stem = stem[len(prefix):]
                break
        if stem.endswith('Field'):
            stem = stem[:-len('Field')]
        return 'p' + stem


DECL_RE = re.compile(r'^(.+?)\b(\w+)\((.*)\)$')


def parse(text):
    api, spi = [], []
    for number, raw in enumerate(text.split('\n'), 1):
        line = raw.strip()
        if not line or line.startswith('#'):
            continue
        words = line.split()
        kind = words[0]
        if len(words) < 3 or not words[1].isdigit():
            raise TableError('line %d: cannot read "%s"' % (number, line))
        slot = int(words[1])
        if kind in ('op', 'cb'):
            decl = line.split(None, 2)[2]
            m = DECL_RE.match(decl)
            if not m:
                raise TableError('line %d: cannot read the declaration "%s"' % (number, decl))
            row = Row(kind, slot, m.group(2), number, decl=decl)
        elif kind == 'req':
            if len(words) != 7:
                raise TableError('line %d: req SLOT NAME TID RECORD FLOW MODE' % number)
            _, _, name, tid, record, flow, mode = words
            if flow not in FLOWS or mode.split('=')[0] not in REQ_MODES:
                raise TableError('line %d: unknown flow or mode' % number)
            row = Row(kind, slot, name, number, int(tid, 16), record, flow, mode)
        elif kind in ('rsp', 'rtn', 'err'):
            if len(words) not in (5, 6):
                raise TableError('line %d: %s SLOT NAME TID RECORD [MODE]' % (number, kind))
            mode = words[5] if len(words) == 6 else ''
            modes = {'rsp': RSP_MODES, 'rtn': RTN_MODES, 'err': ('',)}[kind]
            if mode not in modes:
                raise TableError('line %d: unknown mode "%s"' % (number, mode))
            row = Row(kind, slot, words[2], number, int(words[3], 16), words[4], mode=mode)
        elif kind == 'info':
            if len(words) != 4:
                raise TableError('line %d: info SLOT NAME TID' % number)
            row = Row(kind, slot, words[2], number, int(words[3], 16))
        else:
            raise TableError('line %d: unknown kind "%s"' % (number, kind))
        (api if kind in ('op', 'req') else spi).append(row)
    return api, spi


def dictionary_records():
    with open(os.path.join(ROOT, DICTIONARY), encoding='utf-8') as f:
        return set(re.findall(r'^(?:field|legacy) (\w+) ', f.read(), re.M))


def check(api, spi, records):
    for rows, count, what in ((api, API_SLOTS, 'request interface'), (spi, SPI_SLOTS, 'callback interface')):
        slots = [r.slot for r in rows]
        if slots != list(range(count)):
            raise TableError('%s: slots must run 0..%d in order' % (what, count - 1))
        names = [r.name for r in rows]
        for name in names:
            if names.count(name) > 1:
                raise TableError('%s: %s occurs twice' % (what, name))
    for row in api + spi:
        if row.record and row.record not in records:
            raise TableError('line %d: %s is not a record of the dictionary' % (row.line, row.record))
        if row.kind == 'req' and not row.name.startswith('Req'):
            raise TableError('line %d: a request method begins with Req' % row.line)
        prefix = {'rsp': 'OnRsp', 'info': 'OnRsp', 'rtn': 'OnRtn', 'err': 'OnErrRtn'}.get(row.kind)
        if prefix and not row.name.startswith(prefix):
            raise TableError('line %d: a %s callback begins with %s' % (row.line, row.kind, prefix))
    seen = {}
    for row in dispatched(spi):
        if row.tid in seen:
            raise TableError('line %d: TID 0x%04X already handled by %s' % (row.line, row.tid, seen[row.tid]))
        seen[row.tid] = row.name


def dispatched(spi):
    return [r for r in spi if r.kind in ('rsp', 'info', 'rtn', 'err') and r.mode != 'undispatched']


def banner(purpose):
    return ['// Generated from %s by %s; do not edit.' % (TABLE, GENERATOR), '//'] + \
           ['// ' + line if line else '//' for line in purpose] + ['#pragma once', '']


def api_declaration(row):
    if row.kind == 'op':
        return row.decl
    return 'int %s(%s* %s, int nRequestID)' % (row.name, row.record, row.param)


def spi_declaration(row, named):
    def p(text, name):
        return '%s %s' % (text, name) if named else '%s /*%s*/' % (text, name)
    if row.kind == 'cb':
        if named:
            return row.decl
        m = DECL_RE.match(row.decl)
        args = [a.strip() for a in m.group(3).split(',') if a.strip()]
        args = [p(*a.rsplit(' ', 1)) for a in args]
        return '%s%s(%s)' % (m.group(1), row.name, ', '.join(args))
    if row.kind == 'rsp':
        args = [p(row.record + '*', row.param), p(RSP_INFO + '*', 'pRspInfo'), p('int', 'nRequestID'),
                p('bool', 'bIsLast')]
    elif row.kind == 'info':
        args = [p(RSP_INFO + '*', 'pRspInfo'), p('int', 'nRequestID'), p('bool', 'bIsLast')]
    elif row.kind == 'rtn':
        args = [p(row.record + '*', row.param)]
    else:
        args = [p(row.record + '*', row.param), p(RSP_INFO + '*', 'pRspInfo')]
    return 'void %s(%s)' % (row.name, ', '.join(args))


def user_api_header(api):
    out = banner([
        'Internal to the three libraries. The engine\'s request interface: the only way in',
        'which the public interfaces reach an engine, by slot. Every operation is pure; an',
        'engine is never deleted through this interface (Release ends it). Request methods',
        'return 0 when the package is queued, -1 to -4 otherwise; they may be called from any',
        'thread and read the caller\'s record only during the call.',
    ])
    out += ['#include "ftdfield/FtdData.h"', '#include "vimboapi/zenquserapi/ZenqFtdcUserSpi.h"', '',
            'namespace tavir_wux {', '',
            '// Resume type of a topic subscription: 0 restart, 1 resume, 2 quick.',
            'typedef int TResumeType;', '',
            'class CZenqFtdcUserApi {', ' public:',
            '  // Creates an engine of the kind ("TraderApi", "QryApi", "MduserApi", "RiskQryApi")',
            '  // with its flow directory; the caller ends it with Release.',
            '  static CZenqFtdcUserApi* CreateFtdcUserApi(const char* flowPath, const char* kind, bool submit);',
            '']
    for row in api:
        out.append('  virtual %s = 0;  // %d' % (api_declaration(row), row.slot))
    out += ['', ' protected:', '  ~CZenqFtdcUserApi() = default;', '};', '', '}  // namespace tavir_wux', '']
    return '\n'.join(out)


def user_spi_header(spi):
    out = banner([
        'Internal to the three libraries. The engine\'s callback interface, called on the',
        'engine\'s reactor thread; every callback does nothing unless overridden. Records',
        'passed to a callback live only for the call. The engine never deletes the object.',
    ])
    out += ['#include "ftdfield/FtdData.h"', '', 'namespace tavir_wux {', '',
            'class CZenqFtdcUserSpi {', ' public:']
    for row in spi:
        out.append('  virtual %s {}  // %d' % (spi_declaration(row, False), row.slot))
    out += ['', ' protected:', '  ~CZenqFtdcUserSpi() = default;', '};', '', '}  // namespace tavir_wux', '']
    return '\n'.join(out)


IMPL_CLASS = 'CFtdcUserApiImpl'
FLOW_NAMES = {'dialog': 'REQUEST_FLOW_DIALOG', 'query': 'REQUEST_FLOW_QUERY', 'yqflow': 'REQUEST_FLOW_YQFLOW'}


def generated_handler(row):
    """Whether the generated handlers file defines this handler (the others are written by hand)."""
    if row.kind == 'rsp':
        return row.mode in ('', 'login')
    if row.kind == 'rtn':
        return row.mode == ''
    return row.kind in ('err', 'info')


def impl_header(api, spi):
    out = banner([
        'Internal to the libraries. CFtdcUserApiImpl: the engine that the factory creates. It adds',
        'to CFtdcUserApiImplBase every request method (slots 25 to 124), the dispatcher and',
        'the response, return and error-return handlers; of its own it holds only the mark of',
        'a certificate whose pieces overran their limit.',
        '',
        'Threads: request methods on application threads, under m_ApiMutex from the package\'s',
        'preparation to its log line; DispatchPackage, HandleResponse and every handler on the',
        'engine\'s reactor thread, without an engine lock, so callbacks may make requests.',
        'Request methods whose table mode is login or cert are declared here and defined with',
        'the logins and the certification requests.',
    ])
    out += ['#include <cstdint>', '#include <string>', '',
            '#include "ftdfield/FtdData.h"',
            '#include "vimboapi/zenquserapi/UserApiImplBase.h"', '',
            'namespace tavir_wux {', '',
            'class CFTDCSession;', '',
            'class %s : public CFtdcUserApiImplBase {' % IMPL_CLASS, ' public:',
            '  %s(const char* flowPath, const char* apiKind, CReactor* reactor, bool submitLocalInfo);' % IMPL_CLASS,
            '  ~%s() override;' % IMPL_CLASS, '',
            '  // Requests: 0 queued; -1 no session, a full flow, a null record or a password that',
            '  // cannot be converted; -2 too many unanswered; -3 a per-second limit; -4 not certified.']
    for row in api:
        if row.slot < 25:
            continue
        out.append('  %s override;' % api_declaration(row))
    out += ['',
            '  // Hands a received package to the handler of its TID; other TIDs are dropped.',
            '  void DispatchPackage(CFTDCPackage* package, uint16_t topic) override;',
            '  // The login with its own dissemination and symbol fields, sent as they are.',
            '  using CFtdcUserApiImplBase::ReqProxyUserLogin;',
            '  virtual int ReqProxyUserLogin(CFTDZenqReqProxyUserLoginField* pReqProxyUserLogin,',
            '                                CFTDZenqDisseminationField* pDissemination,',
            '                                CFTDZenqQiltSymbolField* pQiltSymbol, int nRequestID);',
            '  // Every package of a session that no subscriber takes: the login hook, then dispatch',
            '  // (market data with its topic from the request-id word).',
            '  int HandleResponse(CFTDCPackage* package, CFTDCSession* session) override;',
            '',
            '  // Dissemination: sets the received counts of the subscribed topics it names.',
            '  void HandleDissemination(CFTDCPackage* package, uint16_t topic);',
            '  // Depth market data as differences: merged into the depth store and delivered.',
            '  void HandleDeltaMarketData(CFTDCPackage* package, uint16_t topic);',
            '',
            '  // The certificate text joined so far (reactor thread; for tests).',
            '  const std::string& GetCertificateText() const { return m_CertRspData; }',
            '  // The base the instrument query differences are added to (reactor thread; for tests).',
            '  const CFTDZenqRspInstrumentField& GetInstrumentBase() const { return m_LastInstrument; }',
            '',
            '  // The ceiling of a joined certificate text, whatever the pieces announce.',
            '  static constexpr size_t MAX_CERTIFICATE_TEXT = 256 * 1024;',
            '',
            ' private:',
            '  enum TRequestFlow { REQUEST_FLOW_DIALOG, REQUEST_FLOW_QUERY, REQUEST_FLOW_YQFLOW };',
            '  typedef void (%s::*THandler)(CFTDCPackage* package, uint16_t topic);' % IMPL_CLASS,
            '  struct TDispatchEntry {',
            '    uint32_t tid;',
            '    THandler handler;',
            '  };',
            '  static const TDispatchEntry s_DispatchTable[];',
            '  static const size_t s_DispatchTableSize;',
            '',
            '  // The common request path: one field of the record\'s type, sent on the flow, logged.',
            '  int SendRecordRequest(const char* name, uint32_t tid, const void* record, const CFieldDescribe& describe,',
            '                        TRequestFlow flow, int nRequestID);',
            '  // The password-update path: both passwords converted on a private copy, keyed by key.',
            '  template <class T, size_t N>',
            '  int SendPasswordUpdate(const char* name, uint32_t tid, const T* record, char const (T::*key)[N],',
            '                         int nRequestID);',
            '',
            '  // The generic handler paths (UserApiImplPaths.h).',
            '  template <class T>',
            '  void RespondRecords(CFTDCPackage* package, const char* name, const char* parameter,',
            '                      void (CZenqFtdcUserSpi::*callback)(T*, CFTDZenqRspInfoField*, int, bool),',
            '                      void (%s::*prepare)(T&) = nullptr);' % IMPL_CLASS,
            '  void RespondInfoOnly(CFTDCPackage* package,',
            '                       void (CZenqFtdcUserSpi::*callback)(CFTDZenqRspInfoField*, int, bool));',
            '  template <class T>',
            '  void ReturnRecords(CFTDCPackage* package, uint16_t topic, const char* name,',
            '                     void (CZenqFtdcUserSpi::*callback)(T*),',
            '                     void (%s::*store)(const T&, uint16_t) = nullptr);' % IMPL_CLASS,
            '  template <class T>',
            '  void ReturnErrors(CFTDCPackage* package, uint16_t topic, const char* name,',
            '                    void (CZenqFtdcUserSpi::*callback)(T*, CFTDZenqRspInfoField*));',
            '',
            '  // The steps of the special handlers.',
            '  void InstallRequestLimits(CFTDZenqApiReqLimitField& limits);',
            '  void AddInstrumentDifference(CFTDZenqRspInstrumentField& record);',
            '  void StoreDepthMarketData(const CFTDZenqDepthMarketDataField& record, uint16_t topic);',
            '',
            '  // Handlers: each takes a received package and its topic.']
    handlers_end = ['',
            '  // A certificate answered as failed because its pieces overran their limit; its',
            '  // further pieces are ignored up to its last (reactor thread).',
            '  bool m_bCertificateOverflow = false;']
    for row in spi:
        if row.kind in ('rsp', 'info', 'rtn', 'err') and row.mode != 'undispatched':
            out.append('  void %s(CFTDCPackage* package, uint16_t topic);' % row.name)
    out += handlers_end
    out += ['};', '', '}  // namespace tavir_wux', '']
    return '\n'.join(out)


def requests_source(api):
    out = ['// Generated from %s by %s; do not edit.' % (TABLE, GENERATOR), '//',
           '// The request methods of the common and password-update paths: TID, record type, flow.',
           '#include "vimboapi/zenquserapi/UserApiImpl.h"',
           '#include "vimboapi/zenquserapi/UserApiImplPaths.h"', '', 'namespace tavir_wux {']
    for row in api:
        if row.kind != 'req' or row.mode.split('=')[0] not in ('common', 'password'):
            continue
        out += ['', 'int %s::%s(%s* %s, int nRequestID) {' % (IMPL_CLASS, row.name, row.record, row.param)]
        if row.mode == 'common':
            out.append('  return SendRecordRequest("%s::%s", 0x%04X, %s, %s::m_Describe, %s, nRequestID);'
                       % (IMPL_CLASS, row.name, row.tid, row.param, row.record, FLOW_NAMES[row.flow]))
        else:
            if row.flow != 'dialog':
                raise TableError('line %d: a password update goes on the dialog flow' % row.line)
            out.append('  return SendPasswordUpdate("%s::%s", 0x%04X, %s, &%s::%s, nRequestID);'
                       % (IMPL_CLASS, row.name, row.tid, row.param, row.record, row.mode.split('=')[1]))
        out.append('}')
    out += ['', '}  // namespace tavir_wux', '']
    return '\n'.join(out)


def handlers_source(spi):
    out = ['// Generated from %s by %s; do not edit.' % (TABLE, GENERATOR), '//',
           '// The response, return and error-return handlers without further steps, and the',
           '// dispatch table of every handled TID in ascending order.',
           '#include "vimboapi/zenquserapi/UserApiImpl.h"',
           '#include "vimboapi/zenquserapi/UserApiImplPaths.h"', '', 'namespace tavir_wux {']
    for row in spi:
        if row.kind not in ('rsp', 'info', 'rtn', 'err') or not generated_handler(row):
            continue
        out += ['', 'void %s::%s(CFTDCPackage* package, uint16_t %s) {'
                % (IMPL_CLASS, row.name, 'topic' if row.kind in ('rtn', 'err') else '/*topic*/')]
        log = '"%s::%s"' % (IMPL_CLASS, row.name)
        if row.kind == 'rsp':
            out.append('  RespondRecords<%s>(package, %s, "%s", &CZenqFtdcUserSpi::%s);'
                       % (row.record, log, row.param, row.name))
        elif row.kind == 'info':
            out.append('  RespondInfoOnly(package, &CZenqFtdcUserSpi::%s);' % row.name)
        elif row.kind == 'rtn':
            out.append('  ReturnRecords<%s>(package, topic, %s, &CZenqFtdcUserSpi::%s);'
                       % (row.record, log, row.name))
        else:
            out.append('  ReturnErrors<%s>(package, topic, %s, &CZenqFtdcUserSpi::%s);'
                       % (row.record, log, row.name))
        out.append('}')
    entries = [(r.tid, '&%s::%s' % (IMPL_CLASS, r.name)) for r in dispatched(spi)]
    entries += [(tid, '&%s::%s' % (IMPL_CLASS, name)) for tid, name in EXTRA_HANDLERS]
    entries.sort()
    out += ['', 'const %s::TDispatchEntry %s::s_DispatchTable[] = {' % (IMPL_CLASS, IMPL_CLASS)]
    out += ['    {0x%04X, %s},' % e for e in entries]
    out += ['};', '',
            'const size_t %s::s_DispatchTableSize = sizeof(s_DispatchTable) / sizeof(s_DispatchTable[0]);'
            % IMPL_CLASS, '', '}  // namespace tavir_wux', '']
    return '\n'.join(out)


def parameter_types(decl):
    types = []
    for arg in DECL_RE.match(decl).group(3).split(','):
        arg = arg.strip()
        if not arg:
            continue
        suffix = '[]' if arg.endswith('[]') else ''
        types.append(arg[:len(arg) - len(suffix)].rsplit(' ', 1)[0] + suffix)
    return ', '.join(types)


def test_list(api, spi):
    out = ['// Generated from %s by %s; do not edit.' % (TABLE, GENERATOR), '//',
           '// Every slot of the two engine interfaces, for the tests. The includer defines',
           '// the macros it uses; the others default to nothing.',
           '//   USERAPI_OPERATION(slot, result, name, (parameter types))',
           '//   USERAPI_REQUEST(slot, name, tid, record, flow, mode)',
           '//   USERSPI_CALLBACK(slot, name)   connection and package brackets',
           '//   USERSPI_RESPONSE(slot, name, tid, record, mode)',
           '//   USERSPI_INFO(slot, name, tid)',
           '//   USERSPI_RETURN(slot, name, tid, record, mode)',
           '//   USERSPI_ERROR_RETURN(slot, name, tid, record)']
    macros = ['USERAPI_OPERATION', 'USERAPI_REQUEST', 'USERSPI_CALLBACK', 'USERSPI_RESPONSE', 'USERSPI_INFO',
              'USERSPI_RETURN', 'USERSPI_ERROR_RETURN']
    for m in macros:
        out += ['#ifndef %s' % m, '#define %s(...)' % m, '#endif']
    for row in api:
        if row.kind == 'op':
            result = DECL_RE.match(row.decl).group(1).strip()
            out.append('USERAPI_OPERATION(%d, %s, %s, (%s))' % (row.slot, result, row.name, parameter_types(row.decl)))
        else:
            out.append('USERAPI_REQUEST(%d, %s, 0x%04X, %s, %s, %s)'
                       % (row.slot, row.name, row.tid, row.record, row.flow, row.mode))
    for row in spi:
        if row.kind == 'cb':
            out.append('USERSPI_CALLBACK(%d, %s)' % (row.slot, row.name))
        elif row.kind == 'rsp':
            out.append('USERSPI_RESPONSE(%d, %s, 0x%04X, %s, %s)' % (row.slot, row.name, row.tid, row.record,
                                                                     row.mode or 'common'))
        elif row.kind == 'info':
            out.append('USERSPI_INFO(%d, %s, 0x%04X)' % (row.slot, row.name, row.tid))
        elif row.kind == 'rtn':
            out.append('USERSPI_RETURN(%d, %s, 0x%04X, %s, %s)' % (row.slot, row.name, row.tid, row.record,
                                                                   row.mode or 'common'))
        else:
            out.append('USERSPI_ERROR_RETURN(%d, %s, 0x%04X, %s)' % (row.slot, row.name, row.tid, row.record))
    for m in macros:
        out.append('#undef %s' % m)
    return '\n'.join(out) + '\n'


def outputs(api, spi):
    return {
        OUT_DIR + '/ZenqFtdcUserApi.h': user_api_header(api),
        OUT_DIR + '/ZenqFtdcUserSpi.h': user_spi_header(spi),
        TEST_DIR + '/UserApiTable.inc': test_list(api, spi),
        OUT_DIR + '/UserApiImpl.h': impl_header(api, spi),
        OUT_DIR + '/UserApiImplRequests.cpp': requests_source(api),
        OUT_DIR + '/UserApiImplHandlers.cpp': handlers_source(spi),
    }


def main(argv):
    checking = '--check' in argv[1:]
    try:
        with open(os.path.join(ROOT, TABLE), encoding='utf-8') as f:
            api, spi = parse(f.read())
        check(api, spi, dictionary_records())
    except TableError as e:
        sys.stderr.write('%s: %s\n' % (TABLE, e))
        return 2
    return generated_files.update(ROOT, outputs(api, spi), checking, GENERATOR)


if __name__ == '__main__':
    sys.exit(main(sys.argv))
