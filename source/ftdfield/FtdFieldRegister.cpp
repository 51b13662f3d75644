/*
 * Builds each record's description in place, adds its members, then puts it in the global FieldID
 * map, stopping the process on a duplicate FieldID. The description must be built before members
 * are appended or it is registered, since both use the constructed object.
 */
#include "ftdfield/FtdFieldRegister.h"

#include <cstdio>
#include <new>

#include "event/FatalError.h"
#include "ftdprotocol/FieldDescribeMap.h"

using tavir_wux::CFieldDescribe;

void BuildFtdDescribe(CFieldDescribe* place, uint16_t fieldId, int structSize, const char* typeName,
                      const char* description, CFieldDescribe::TDescribeFunc describe) {
  // Placement new builds the description over the slot's storage; nothing later destroys it.
  new (place) CFieldDescribe(fieldId, structSize, typeName, description, describe);
}

void AppendFtdMembers(CFieldDescribe& describe, const TFtdMemberSpec* members, int count) {
  for (int i = 0; i < count; ++i) {
    // SetupMember copies at most 127 characters of the name and keeps the last byte NUL.
    describe.SetupMember(members[i].type, static_cast<int32_t>(members[i].structOffset),
                         static_cast<int32_t>(members[i].size), members[i].name);
  }
}

void RegisterFtdDescribe(CFieldDescribe* describe, int line, const char* file) {
  auto& registry = tavir_wux::GetFieldDescribeMap();
  // A FieldID already in the map ends the process before Insert, reporting the caller's line and
  // file.
  if (registry.Find(describe->m_FieldID) != nullptr) {
    printf("INFO: REGISTER_FIELD, type [%s], duplicate FieldID [0x%08x]\n", "ftd", describe->m_FieldID);
    fflush(stdout);
    tavir_wux::FatalEmergencyExit("INFO: duplicate FieldID in REGISTER_FIELD", line, file);
  }
  registry.Insert(describe->m_FieldID, describe);
}
