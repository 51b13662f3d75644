// Internal to the user API engine. The login hook of the response path: for a login or
// query-login answer (0x5002, 0x5040) it takes a successful login's trading day and data
// centre into the resume record and moves every subscribed topic (not 1 or 4) into the
// phase of that trading day. It never decides whether the answer is dispatched: every
// answer, also one without its login record or response information (a typical error
// reply), still goes to the application. Reactor thread only; owns nothing.
#pragma once

#include <cstdint>
#include <map>

namespace tavir_wux {

class CFTDCPackage;
class CFtdcUserSubscriber;
class CResumeRecord;

// True when the package was a login answer that moved the resume record and the phases;
// false for any other package, an answer without its record or response information, a
// refusal, and a trading day that is not a date (the phases then stay, with a line on
// standard output). dayPhase (may be null): the phase the topics were moved into.
bool ApplyLoginResponse(CFTDCPackage* package, CResumeRecord* resumeRecord,
                        const std::map<uint16_t, CFtdcUserSubscriber*>& subscribers, uint16_t* dayPhase = nullptr);

}  // namespace tavir_wux
