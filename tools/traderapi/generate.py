#!/usr/bin/env python3
"""Generates the trader library's interface, routing and forwarding from tools/traderapi/traderapi.txt.

    generate.py           write the generated files
    generate.py --check   exit 1 (naming the stale files) when a generated file differs

The declarations of the engine operations and callbacks come from the engine's table
(tools/userapi/userapi.txt, read with that table's own parser), so a trader operation
always has the arguments and result of the engine operation it calls, and a trader
callback those of the engine callback it receives.

The table is checked before anything is written: slots run in order, every named engine
operation and callback exists and stands at its slot, trader callback slots run 0, 1, 2,
... in row order, and only the rows marked own are left to the hand-written class.
"""
import importlib.util
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
import generated_files  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..'))
TABLE = 'tools/traderapi/traderapi.txt'
GENERATOR = 'tools/traderapi/generate.py'
ENGINE_GENERATOR = 'tools/userapi/generate.py'
API_SLOTS = 92
SPI_SLOTS = 173
TRADER_SPI_SLOTS = 135
ENGINES = ('trade', 'query', 'both', 'neither')


def load_engine_table():
    spec = importlib.util.spec_from_file_location('userapi_generate', os.path.join(ROOT, ENGINE_GENERATOR))
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    with open(os.path.join(ROOT, module.TABLE), encoding='utf-8') as f:
        api, spi = module.parse(f.read())
    return module, api, spi


class TableError(Exception):
    pass


class ApiRow:
    def __init__(self, slot, name, engine, operation, own, line):
        self.slot, self.name, self.engine, self.operation, self.own, self.line = \
            slot, name, engine, operation, own, line
        self.decl = self.engine_row = None


class SpiRow:
    def __init__(self, slot, name, trader_slot, own, line):
        self.slot, self.name, self.trader_slot, self.own, self.line = slot, name, trader_slot, own, line
        self.engine_row = None


def parse(text):
    api, spi = [], []
    for number, raw in enumerate(text.split('\n'), 1):
        line = raw.strip()
        if not line or line.startswith('#'):
            continue
        words = line.split()
        own = words[-1] == 'own'
        if own:
            words = words[:-1]
        if words[0] == 'api' and len(words) == 5 and words[1].isdigit():
            if words[3] not in ENGINES:
                raise TableError('line %d: unknown engine "%s"' % (number, words[3]))
            api.append(ApiRow(int(words[1]), words[2], words[3], words[4], own, number))
        elif words[0] == 'spi' and len(words) == 4 and words[1].isdigit():
            trader = None if words[3] == '-' else int(words[3])
            spi.append(SpiRow(int(words[1]), words[2], trader, own, number))
        else:
            raise TableError('line %d: cannot read "%s"' % (number, line))
    return api, spi


def split_decl(engine, decl):
    """(result, name, [(type, name)]) of a declaration."""
    m = engine.DECL_RE.match(decl)
    params = []
    for arg in m.group(3).split(','):
        arg = arg.strip()
        if arg:
            kind, name = arg.rsplit(' ', 1)
            params.append((kind, name))
    return m.group(1).strip(), m.group(2), params


def check(engine, api, spi, engine_api, engine_spi):
    if [r.slot for r in api] != list(range(API_SLOTS)):
        raise TableError('api slots must run 0..%d in order' % (API_SLOTS - 1))
    if [r.slot for r in spi] != list(range(SPI_SLOTS)):
        raise TableError('spi slots must run 0..%d in order' % (SPI_SLOTS - 1))
    by_name = {r.name: r for r in engine_api}
    for row in api:
        looked_up = row.operation if row.operation != '-' else row.name
        target = by_name.get(looked_up)
        if target is None:
            raise TableError('line %d: the engine has no operation %s' % (row.line, looked_up))
        if (row.engine == 'neither') != (row.operation == '-'):
            raise TableError('line %d: an operation for neither engine names none' % row.line)
        if row.engine == 'neither' and not row.own:
            raise TableError('line %d: an operation for neither engine is written by hand' % row.line)
        row.engine_row = target
        decl = engine.api_declaration(target).replace('CZenqFtdcUserSpi', 'CZenqFtdcTraderSpi')
        result, _, params = split_decl(engine, decl)
        row.decl = '%s %s(%s)' % (result, row.name, ', '.join('%s %s' % p for p in params))
    names = [r.name for r in api]
    for row in api:
        if names.count(row.name) > 1:
            raise TableError('line %d: %s occurs twice' % (row.line, row.name))
    expected = 0
    for row, engine_row in zip(spi, engine_spi):
        if row.name != engine_row.name:
            raise TableError('line %d: engine callback slot %d is %s' % (row.line, row.slot, engine_row.name))
        row.engine_row = engine_row
        if row.trader_slot is not None:
            if row.trader_slot != expected:
                raise TableError('line %d: trader slot %d, expected %d' % (row.line, row.trader_slot, expected))
            expected += 1
    if expected != TRADER_SPI_SLOTS:
        raise TableError('%d trader callback slots, expected %d' % (expected, TRADER_SPI_SLOTS))


def banner(purpose, comment='//'):
    return ['%s Generated from %s by %s; do not edit.' % (comment, TABLE, GENERATOR), comment] + \
           ['%s %s' % (comment, l) if l else comment for l in purpose]


# What a user of an operation needs to know beyond its declaration, written above it.
API_NOTES = {
    'Release': [
        'Ends the object. Made in a callback it is refused with a warning and does nothing:',
        'call it from another thread.',
    ],
    'RegisterFront': [
        'A location names its host by a numeric address, "tcp://127.0.0.1:17001" (IPv6',
        'without brackets: "tcp://::1:17001"), and a port of 1-65535. A host name',
        '("localhost", a DNS name) or an empty host never connects: the library tries again',
        'every 5 seconds and no callback comes. By design, an empty or malformed location',
        'stops the process here, and an unknown channel or a port that is missing, 0 or outside',
        '1-65535 (announced by an "Invalid port" line when registered) when the library',
        'connects to it. All of this holds for RegisterQryFront and RegisterNameServer too.',
    ],
    'Join': [
        'Waits until the trading connection\'s thread ends, which only a Release from another',
        'thread does, and returns 0; before Init, or in a callback of the trading connection,',
        'it returns 1 at once. The query connection\'s thread is not waited for.',
    ],
    'RegisterQryFront': [
        'The query connection\'s front: without it the query operations (ReqQry* and ReqQuery*',
        'but ReqQueryMaxOrderVolume, which goes on the trading connection) return -1. The',
        'object logs the query connection in by itself after the trading login succeeds (and',
        'again after each reconnection): send queries after OnRspQueryUserLogin, as one sent',
        'in OnRspUserLogin may reach the front before that login, which a front may refuse.',
    ],
    'SubscribePrivateTopic': [
        'The resume type says where each login, on every connection, asks the topic to start',
        '(the same for the other three subscriptions):',
        '  0 restart: from the topic\'s start, reconnections included, so a running application',
        '    receives the day\'s returns again after each reconnection;',
        '  1 resume: after the count last received, which the flow directory keeps, so a',
        '    restarted application resumes too. Only type 1 keeps it: after a run of type 0 or',
        '    2 the next type-1 run is sent again what came since the last type-1 run. A count',
        '    of another trading day than the last login\'s asks from the start;',
        '  2 quick: only packages newer than the login.',
        'A topic sequence file that cannot be opened in the flow directory stops the process,',
        'by design.',
    ],
    'SetHeartbeatTimeout': [
        'The heartbeat time-out in seconds (10 by default) for each connection, trading and',
        'query, made after the call; a connection already made keeps its own. A connection',
        'from which nothing came for longer is ended with 0x2001: the trading connection',
        'with OnFrontDisconnected, the query connection with its printed line (see',
        'OnFrontDisconnected). Below 4 the time-out is 4, and the keep-alives asked of the',
        'front follow the raised value. OnHeartBeatWarning comes once nothing came for more',
        'than half the value given (rounded down, taken before the raise to 4), and again',
        'after each further such stretch: 1 gives a warning after every silent second, even',
        'on a healthy connection; 2 and 3 give one after more than 1 second. 0 leaves a',
        'connection its framing\'s own: 120 seconds, a warning after 80, and the front is not',
        'asked for keep-alives.',
    ],
    'OpenRequestLog': [
        'Each of the two opens one log per connection, NAME_trade (trading) and NAME_qry',
        '(query), appended to, the names taken from the current directory (not the flow',
        'path), and returns 1 whether they opened or not; ReqUserLogin is not written to the',
        'request log. The empty name opens "_trade" and "_qry". A null name opens nothing and',
        'closes the logs a former call opened, as does a name that cannot be opened (for the',
        'request log each connection then prints "Can\'t open request log file [...]").',
    ],
    'ReqUserLogin': [
        'The requests, from here to the end, return 0: sent (queued for the front); -1: not',
        'sent, for want of a session (before the first connection, between connections), on',
        'a null record, when the flow refused it (it holds at most 10,000 packages not yet',
        'sent) or when a password could not be converted;',
        '-2: too many requests unanswered; -3: the per-second limit reached; -4: an operation',
        'that needs a certified application (ReqProxyUserLogin, ReqDSProxySubmitInfo and',
        'RegisterDSProxyUserCert, before the answer to ReqDSUserCertification certified it),',
        'or ReqDSUserCertification when it cannot prepare its certificate. -2 and -3 come',
        'only once the front has announced its request limits and the start period it gives',
        'has passed; the five bank-futures requests (ReqFromBankToFutureByFuture,',
        'ReqFromFutureToBankByFuture, ReqSignUpAccountByFuture, ReqCancleAccountByFuture,',
        'ReqChangeAccountByFuture) share a limit of their own, one a second, beyond which',
        'they return -3.',
        'A request that returned 0 waits in its connection\'s queue: if the connection drops',
        'before the front has taken it, it is lost with the connection, never sent again and',
        'never answered, and OnFrontDisconnected is all the application learns of it. After',
        'logging in again, query the orders (ReqQryOrder) to learn which requests reached the',
        'front.',
        'Text members of the request records (InstrumentID[41] and the like) are',
        'NUL-terminated within their size. One filled to its last byte goes out whole, with no',
        'terminator, and the front\'s answer may carry it back unterminated: read the texts of',
        'a response record within their size.',
        'ReqUserLogin converts the password before sending and returns -1, sending nothing,',
        'for an empty user id and for a password that is empty, longer than 30 characters or',
        'holds anything but the 94 printable ASCII characters \'!\' to \'~\': a space, a control',
        'character or a byte of another encoding gives -1.',
    ],
}

# The same for callbacks, written above the callback.
SPI_NOTES = {
    'OnHeartBeatWarning': [
        'nTimeLapse: the seconds nothing came from the front on either connection, counted',
        'since its last package or its previous warning (see SetHeartbeatTimeout); the',
        'connection stays.',
    ],
    'OnFrontDisconnected': [
        'The trading connection ended; the library connects again by itself, and after',
        'OnFrontConnected the application logs in again. nReason says why:',
        '  0x1001  reading failed: the front closed or reset the connection;',
        '  0x1002  writing to the connection failed;',
        '  0x2001  nothing came from the front for the heartbeat time-out;',
        '  0x2002  a keep-alive could not be sent; not given by this library, where a',
        '          failed send ends as 0x1002;',
        '  0x2003  malformed XMP framing from the front;',
        '  0xA001  a malformed FTDC package, or a gap in a topic\'s sequence numbers.',
        'No other reason comes. Release ends the connection without this callback. The',
        'callback is the trading connection\'s only: the query connection ends for the same',
        'reasons, its heartbeat time-out included, with no callback, only the printed line',
        '"disconnected with qryfront,reason=N" (N in decimal: 8193 for 0x2001). Requests not',
        'yet taken by the front are lost (see ReqUserLogin).',
    ],
}


def public_header(engine, api, spi):
    out = banner([
        'Public. The trader library\'s interface. An application creates the trader API object',
        'with CZenqFtdcTraderApi::CreateFtdcTraderApi, registers its CZenqFtdcTraderSpi, fronts',
        'and topic subscriptions, calls Init, trades and queries through the operations (from',
        'any thread) and ends the object with Release, never with delete. The object runs two',
        'connections, trading and query, each on a thread of its own: callbacks arrive on both',
        'threads, at the same time. Records passed to a callback live only for the call. A null',
        'text argument is taken as the empty text, except a log name (see OpenRequestLog).',
    ])
    out += ['#pragma once', '', '#include "ZenqFtdcUserApiStruct.h"', '',
            '#ifndef WUX_EXPORT',
            '#define WUX_EXPORT __attribute__((visibility("default")))',
            '#endif', '',
            '// Resume type of a topic subscription: 0 restart, 1 resume, 2 quick (see',
            '// SubscribePrivateTopic).',
            'typedef int TResumeType;', '',
            '// The application\'s callback object. Every callback does nothing unless overridden.',
            '// The library never deletes it; it must outlive the trader API object\'s Release.',
            '// OnQryFrontConnected and OnQryFrontDisconnected are never called.',
            'class CZenqFtdcTraderSpi {', ' public:']
    for row in spi:
        if row.trader_slot is not None:
            out += ['  // ' + l for l in SPI_NOTES.get(row.name, [])]
            out.append('  virtual %s {}  // %d' % (engine.spi_declaration(row.engine_row, False), row.trader_slot))
    out += ['', ' protected:', '  ~CZenqFtdcTraderSpi() = default;', '};', '',
            'class WUX_EXPORT CZenqFtdcTraderApi {', ' public:',
            '  // Creates the trader API object with its two connections, which keep their files',
            '  // (resume records, topic sequence files) in the flow directory pszFlowPath (null or',
            '  // empty: the current directory). End the path with \'/\' ("flow/"): the directory is',
            '  // created and every file goes inside it. Without the \'/\' ("flow") the directory is',
            '  // created and the resume records go inside it, but the topic sequence files go',
            '  // beside it, named with its last part as a prefix ("flowPrivate.con"), as earlier',
            '  // runs stored them: clearing the directory leaves them and their counts. A flow path',
            '  // that cannot be created stops the process, by design.',
            '  static CZenqFtdcTraderApi* CreateFtdcTraderApi(const char* pszFlowPath);',
            '  // The version text with the library\'s build date and time; major 1, minor 12.',
            '  static const char* GetVersion(int& nMajorVersion, int& nMinorVersion);', '',
            '  CZenqFtdcTraderApi();',
            '  CZenqFtdcTraderApi(const CZenqFtdcTraderApi& other);',
            '  CZenqFtdcTraderApi& operator=(const CZenqFtdcTraderApi& other);', '']
    for row in api:
        out += ['  // ' + l for l in API_NOTES.get(row.name, [])]
        out.append('  virtual %s = 0;  // %d' % (row.decl, row.slot))
    out += ['', ' protected:', '  ~CZenqFtdcTraderApi();', '};', '']
    return '\n'.join(out)


ROUTING_NOTE = [
    'Internal to the trader library. The generated part of the trader API object: every',
    'operation that goes unchanged to its engine, every engine callback that goes unchanged',
    'to the application, and the members they use. What the table marks own is written by',
    'hand in CFtdcTraderApiImpl. Operations run on the caller\'s thread and take no lock of',
    'their own; callbacks run on the calling engine\'s reactor thread.',
]


def routing_header(engine, api, spi):
    out = banner(ROUTING_NOTE)
    out += ['#pragma once', '', '#include <atomic>', '',
            '// The engine interfaces bring the records with their descriptions; they come first.',
            '#include "vimboapi/zenquserapi/ZenqFtdcUserApi.h"',
            '#include "traderapi/ZenqFtdcTraderApi.h"', '',
            'namespace tavir_wux {', '',
            'class CFtdcTraderApiRouting : public CZenqFtdcTraderApi, public CZenqFtdcUserSpi {',
            ' public:']
    for row in api:
        if not row.own:
            out.append('  %s override;' % row.decl)
    out.append('')
    for row in spi:
        if row.trader_slot is not None and not row.own:
            out.append('  %s override;' % engine.spi_declaration(row.engine_row, True))
    out += ['', ' protected:',
            '  // Takes both engines, which stay owned by the object (released by Release).',
            '  CFtdcTraderApiRouting(CZenqFtdcUserApi* tradeApi, CZenqFtdcUserApi* queryApi);',
            '  virtual ~CFtdcTraderApiRouting() = default;', '',
            '  // The application\'s callback object, or null before RegisterSpi.',
            '  CZenqFtdcTraderSpi* UserSpi() const { return m_pUserSpi.load(std::memory_order_acquire); }', '',
            '  CZenqFtdcUserApi* m_pTradeApi;  // owned; kind "TraderApi"; released by Release only',
            '  CZenqFtdcUserApi* m_pQueryApi;  // owned; kind "QryApi"; released by Release only',
            '  // Not owned. Written by RegisterSpi, read on both reactor threads.',
            '  std::atomic<CZenqFtdcTraderSpi*> m_pUserSpi;',
            '};', '', '}  // namespace tavir_wux', '']
    return '\n'.join(out)


def routing_source(engine, api, spi):
    out = banner(ROUTING_NOTE[:1])
    out += ['', '#include "traderapi/TraderApiRouting.h"', '', 'namespace tavir_wux {', '',
            'CFtdcTraderApiRouting::CFtdcTraderApiRouting(CZenqFtdcUserApi* tradeApi, CZenqFtdcUserApi* queryApi)',
            '    : m_pTradeApi(tradeApi), m_pQueryApi(queryApi), m_pUserSpi(nullptr) {}', '']
    for row in api:
        if row.own:
            continue
        result, _, params = split_decl(engine, row.decl)
        args = ', '.join(p[1] for p in params)
        call = '%s(%s)' % (row.operation, args)
        out.append('%s CFtdcTraderApiRouting::%s(%s) {' % (result, row.name, ', '.join('%s %s' % p for p in params)))
        ret = '' if result == 'void' else 'return '
        if row.engine == 'both':
            out.append('  m_pTradeApi->%s;' % call)
            out.append('  %sm_pQueryApi->%s;' % (ret, call))
        else:
            out.append('  %s%s->%s;' % (ret, 'm_pTradeApi' if row.engine == 'trade' else 'm_pQueryApi', call))
        out += ['}', '']
    for row in spi:
        if row.trader_slot is None or row.own:
            continue
        _, name, params = split_decl(engine, engine.spi_declaration(row.engine_row, True))
        out.append('void CFtdcTraderApiRouting::%s(%s) {' % (name, ', '.join('%s %s' % p for p in params)))
        out.append('  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->%s(%s);' % (name, ', '.join(p[1] for p in params)))
        out += ['}', '']
    out.append('}  // namespace tavir_wux')
    return '\n'.join(out) + '\n'


def test_table(engine, api, spi):
    """The tests' view of both tables: a macro list and a recording callback object."""
    out = banner(['Both tables of the trader API object, for the tests. The includer defines the',
                  'macros it uses; the others default to nothing.',
                  '  TRADER_REQUEST(slot, name, engine, tid, record)   an operation with a request record',
                  '  TRADER_OPERATION(slot, name, engine)               every other operation',
                  '  TRADER_CALLBACK(engine slot, name, trader slot)   trader slot -1: dropped'])
    macros = ['TRADER_REQUEST', 'TRADER_OPERATION', 'TRADER_CALLBACK']
    for m in macros:
        out += ['#ifndef %s' % m, '#define %s(...)' % m, '#endif']
    for row in api:
        target = row.engine_row
        if row.engine != 'neither' and target.kind == 'req':
            out.append('TRADER_REQUEST(%d, %s, %s, 0x%04X, %s)' % (row.slot, row.name, row.engine, target.tid,
                                                                   target.record))
        else:
            out.append('TRADER_OPERATION(%d, %s, %s)' % (row.slot, row.name, row.engine))
    for row in spi:
        out.append('TRADER_CALLBACK(%d, %s, %d)' % (row.slot, row.name,
                                                    -1 if row.trader_slot is None else row.trader_slot))
    for m in macros:
        out.append('#undef %s' % m)
    return '\n'.join(out) + '\n'


def test_spi(engine, api, spi):
    """Calls every engine callback with empty arguments, and records every trader callback."""
    out = banner(['For the tests: CallEngineCallback makes engine callback `slot` with null records,',
                  'zero numbers and a true last flag; CRecordingTraderSpi records the slot of every',
                  'trader callback it receives.'])
    out += ['#pragma once', '', '#include <functional>', '',
            '#include "vimboapi/zenquserapi/ZenqFtdcUserSpi.h"',
            '#include "traderapi/ZenqFtdcTraderApi.h"', '',
            'namespace tradertest {', '',
            'inline void CallEngineCallback(tavir_wux::CZenqFtdcUserSpi* spi, int slot) {',
            '  switch (slot) {']
    zero = {'int': '0', 'bool': 'true', 'unsigned int': '0'}
    for row in spi:
        _, name, params = split_decl(engine, engine.spi_declaration(row.engine_row, True))
        args = ', '.join(zero.get(p[0], 'nullptr') for p in params)
        out.append('    case %d: spi->%s(%s); break;' % (row.slot, name, args))
    out += ['  }', '}', '',
            'class CRecordingTraderSpi : public CZenqFtdcTraderSpi {', ' public:',
            '  explicit CRecordingTraderSpi(std::function<void(int)> record) : m_Record(std::move(record)) {}']
    for row in spi:
        if row.trader_slot is None:
            continue
        _, name, params = split_decl(engine, engine.spi_declaration(row.engine_row, True))
        out.append('  void %s(%s) override { m_Record(%d); }' % (name, ', '.join(p[0] for p in params),
                                                                 row.trader_slot))
    out += ['', ' private:', '  std::function<void(int)> m_Record;', '};', '', '}  // namespace tradertest', '']
    return '\n'.join(out)


def outputs(engine, api, spi):
    return {
        'source/traderapi/ZenqFtdcTraderApi.h': public_header(engine, api, spi),
        'source/traderapi/TraderApiRouting.h': routing_header(engine, api, spi),
        'source/traderapi/TraderApiRouting.cpp': routing_source(engine, api, spi),
        'tests/traderapi/TraderApiTable.inc': test_table(engine, api, spi),
        'tests/traderapi/TraderSpiProbe.h': test_spi(engine, api, spi),
    }


def main(argv):
    checking = '--check' in argv[1:]
    try:
        engine, engine_api, engine_spi = load_engine_table()
        with open(os.path.join(ROOT, TABLE), encoding='utf-8') as f:
            api, spi = parse(f.read())
        check(engine, api, spi, engine_api, engine_spi)
    except TableError as e:
        sys.stderr.write('%s: %s\n' % (TABLE, e))
        return 2
    return generated_files.update(ROOT, outputs(engine, api, spi), checking, GENERATOR)


if __name__ == '__main__':
    sys.exit(main(sys.argv))
