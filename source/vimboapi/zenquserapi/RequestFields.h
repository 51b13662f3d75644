// Internal to the engine. Adding records as fields to the request packages that the
// engine builds under its mutex: a record by its description, and the dissemination
// fields that tell the front where each topic resumes. Called with the package's owner
// (the engine mutex) held; owns nothing.
#pragma once

#include <cstdint>
#include <map>

#include "ftdprotocol/FieldDescribe.h"
#include "ftdprotocol/FtdcPackage.h"

namespace tavir_wux {

class CFtdcUserSubscriber;

// Adds record as a field of describe's type, in stream form; false when the package has
// no room left (nothing is added then).
bool AddRecord(CFTDCPackage* package, const CFieldDescribe& describe, const void* record);

// Adds one dissemination field per subscriber, in topic order, with the sequence number
// its resume type asks for: 0 from the start, the received count to resume, -1 for new
// packages only; an undefined type repeats the number before it. Used by logins and
// market-data subscriptions.
void AddDisseminationFields(CFTDCPackage* package, const std::map<uint16_t, CFtdcUserSubscriber*>& subscribers);

}  // namespace tavir_wux
