// Test support: reading a framework channel from a test with a bounded wait for input.
// One thread at a time per channel; owns nothing.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "network/Channel.h"
#include "support/SocketProbe.h"

namespace wuxtest {

// The next read that gives something other than "nothing now", waiting for input first;
// 0 when none comes.
inline int ReadReady(tavir_wux::CChannel* channel, char* buffer, int size) {
  if (!WaitReadable(channel->GetId())) return 0;
  return channel->Read(size, buffer);
}

// The first datagram with content among the next three reads into a buffer of this size,
// into *got: what was dropped before it reads as nothing, never as an error.
inline void ReadFirstContent(tavir_wux::CChannel* channel, char* buffer, int size, std::string* got) {
  got->clear();
  for (int i = 0; i < 3 && got->empty(); ++i) {
    int n = ReadReady(channel, buffer, size);
    ASSERT_GE(n, 0) << "a stray datagram ended the channel";
    got->assign(buffer, static_cast<size_t>(n));
  }
}

}  // namespace wuxtest
