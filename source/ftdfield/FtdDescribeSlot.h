// Any thread. The static place of one field type's description. A slot is constant-
// initialised (it holds no description yet), so every record type's m_Describe refers to
// its slot from the first instruction of the library on, and the explicit registration
// at start-up builds the description in place, in the dictionary's order, whatever order
// the library's static initialisers run in. Owns nothing.
#pragma once

#include "ftdprotocol/FieldDescribe.h"

union TFtdDescribeSlot {
  constexpr TFtdDescribeSlot() : m_Unbuilt() {}
  // A built description stays until the process ends: nothing destroys it.
  ~TFtdDescribeSlot() {}

  char m_Unbuilt;                        // active until the registration builds the description
  tavir_wux::CFieldDescribe m_Describe;  // built in place by the registration
};
