#include "channelprotocol/Package.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "channelprotocol/PackageBuffer.h"
#include "support/ChildProcess.h"

using namespace tavir_wux;

namespace {

std::string Content(const CPackage& p) { return std::string(p.Address(), p.Length()); }

// A package opened for writing with `reserve` bytes of header room and `text` as content.
void Fill(CPackage& p, int size, int reserve, const std::string& text) {
  p.ConstructAllocate(size, reserve);
  p.AllocateMax();
  p.Truncate(0);
  ASSERT_TRUE(p.AppendData(text.data(), static_cast<int>(text.size())));
}

}  // namespace

TEST(Package, FreshAllocationIsEmptyAtTheEndOfAZeroedBuffer) {
  CPackage p;
  EXPECT_EQ(p.AllocateMax(), nullptr);  // no buffer yet
  p.ConstructAllocate(100, 20);
  CPackageBuffer* buffer = p.GetPackageBuffer();
  ASSERT_NE(buffer, nullptr);
  ASSERT_EQ(buffer->GetLength(), 120);
  EXPECT_EQ(p.Length(), 0);
  EXPECT_EQ(p.Address(), buffer->Data() + 120);
  for (int i = 0; i < 120; ++i) ASSERT_EQ(buffer->Data()[i], 0) << i;

  char* head = p.AllocateMax();
  EXPECT_EQ(head, buffer->Data() + 20);
  EXPECT_EQ(p.Address(), head);
  EXPECT_EQ(p.Length(), 100);
}

TEST(Package, PushOpensRoomOnlyInsideTheOwnBuffer) {
  struct Case {
    int popFirst;  // bytes stripped before the push, widening the room in front
    int push;
    bool ok;
  };
  // Content of 30 bytes behind 20 bytes of reserve.
  const Case cases[] = {
      {0, 0, false}, {0, -1, false}, {0, 1, true},   {0, 20, true},
      {0, 21, false}, {10, 30, true}, {10, 31, false}, {30, 50, true},
  };
  for (const Case& c : cases) {
    CPackage p;
    Fill(p, 100, 20, std::string(30, 'x'));
    ASSERT_NE(p.Pop(c.popFirst), nullptr);
    char* before = p.Address();
    int length = p.Length();
    char* got = p.Push(c.push);
    SCOPED_TRACE("pop " + std::to_string(c.popFirst) + " push " + std::to_string(c.push));
    if (c.ok) {
      EXPECT_EQ(got, before - c.push);
      EXPECT_EQ(p.Address(), got);
      EXPECT_EQ(p.Length(), length + c.push);
    } else {
      EXPECT_EQ(got, nullptr);
      EXPECT_EQ(p.Address(), before);
      EXPECT_EQ(p.Length(), length);
    }
  }
}

TEST(Package, HeadersPushedOnTheWayDownPopOffInReverseWithoutMovingTheBody) {
  CPackage p;
  Fill(p, 64, 16, "body");
  char* body = p.Address();
  // Three layers write their headers in front, innermost first.
  const char* headers[] = {"ftdc", "cmp", "xmp!"};
  for (const char* h : headers) {
    char* room = p.Push(static_cast<int>(strlen(h)));
    ASSERT_NE(room, nullptr) << h;
    memcpy(room, h, strlen(h));
  }
  EXPECT_EQ(Content(p), "xmp!cmpftdcbody");
  EXPECT_EQ(p.Push(6), nullptr);  // 16 - 11 = 5 bytes of room left

  // On the way up each layer strips its own header again.
  EXPECT_EQ(std::string(p.Pop(4), 4), "xmp!");
  EXPECT_EQ(std::string(p.Pop(3), 3), "cmp");
  EXPECT_EQ(std::string(p.Pop(4), 4), "ftdc");
  EXPECT_EQ(p.Address(), body);
  EXPECT_EQ(Content(p), "body");
}

TEST(Package, PopTruncateAndAppendAtTheirLimits) {
  CPackage p;
  Fill(p, 10, 0, "0123456789");
  EXPECT_EQ(p.Pop(11), nullptr);
  EXPECT_EQ(p.Pop(-1), nullptr);
  EXPECT_EQ(Content(p), "0123456789");

  for (int n : {10, 11, -1}) {
    p.Truncate(n);  // never lengthens, never cuts below the head
    EXPECT_EQ(Content(p), "0123456789") << n;
  }
  p.Truncate(4);
  EXPECT_EQ(Content(p), "0123");

  char* head = p.Address();
  EXPECT_EQ(p.Pop(4), head);
  EXPECT_EQ(p.Length(), 0);
  EXPECT_EQ(p.Address(), head + 4);
  EXPECT_NE(p.Pop(0), nullptr);
}

TEST(Package, AppendFillsExactlyToTheLimit) {
  CPackage p;
  p.ConstructAllocate(8, 4);
  p.AllocateMax();
  p.Truncate(0);
  EXPECT_FALSE(p.AppendData("x", -1));
  EXPECT_FALSE(p.AppendData(nullptr, 1));
  EXPECT_TRUE(p.AppendData(nullptr, 0));
  EXPECT_TRUE(p.AppendData("abcde", 5));
  EXPECT_FALSE(p.AppendData("fghi", 4));  // one byte too many: nothing is written
  EXPECT_EQ(Content(p), "abcde");
  EXPECT_TRUE(p.AppendData("fgh", 3));
  EXPECT_EQ(Content(p), "abcdefgh");
  EXPECT_FALSE(p.AppendData("i", 1));
  // The reserve stays free for headers.
  EXPECT_NE(p.Push(4), nullptr);
}

TEST(Package, AttachedPackagesShareOneBufferUntilBothLetGo) {
  auto* first = new CPackage;
  Fill(*first, 32, 8, "shared bytes");
  CPackageBuffer* buffer = first->GetPackageBuffer();

  CPackage second;
  second.ConstructAllocate(4, 0);  // its own buffer is dropped by the attach
  second.Attach(first);
  EXPECT_EQ(second.GetPackageBuffer(), buffer);
  EXPECT_EQ(buffer->GetRefCount(), 2);
  EXPECT_EQ(second.Address(), first->Address());
  EXPECT_EQ(Content(second), "shared bytes");
  EXPECT_EQ(second.GetReserve(), 0);  // not copied

  // The views are independent: stripping on one leaves the other.
  second.Pop(7);
  EXPECT_EQ(Content(second), "bytes");
  EXPECT_EQ(Content(*first), "shared bytes");

  first->Release();  // deletes the first package; the buffer lives on
  EXPECT_EQ(buffer->GetRefCount(), 1);
  EXPECT_EQ(Content(second), "bytes");

  second.Attach(&second);  // attaching to itself keeps everything
  EXPECT_EQ(Content(second), "bytes");

  CPackage empty;
  second.Attach(&empty);  // the buffer goes with the last reference
  EXPECT_EQ(second.GetPackageBuffer(), nullptr);
  EXPECT_EQ(second.Length(), 0);
}

TEST(Package, ReleaseBufferClearsTheView) {
  CPackage p;
  Fill(p, 16, 4, "abc");
  CPackage view;
  view.Attach(&p);
  p.ReleaseBuffer();
  EXPECT_EQ(p.GetPackageBuffer(), nullptr);
  EXPECT_EQ(p.Address(), nullptr);
  EXPECT_EQ(p.Length(), 0);
  EXPECT_EQ(p.Push(1), nullptr);
  EXPECT_FALSE(p.AppendData("x", 1));
  EXPECT_EQ(Content(view), "abc");
}

TEST(Package, BoundBytesAreViewedButGiveNoHeaderRoom) {
  char outside[] = "0123456789";
  CPackage p;
  Fill(p, 32, 16, "own");
  p.BindData(outside + 2, 5);
  EXPECT_EQ(p.Address(), outside + 2);
  EXPECT_EQ(Content(p), "23456");
  EXPECT_EQ(p.Push(1), nullptr);  // the bytes in front are not the package's
  EXPECT_FALSE(p.AppendData("x", 1));
  EXPECT_EQ(std::string(p.Pop(2), 2), "23");

  // A second view of bound bytes is bound as well.
  CPackage view;
  view.Attach(&p);
  EXPECT_EQ(Content(view), "456");
  EXPECT_EQ(view.Push(1), nullptr);

  // Re-opening goes back to the package's own buffer and its header room.
  ASSERT_NE(p.AllocateMax(), nullptr);
  EXPECT_EQ(p.Length(), 32);
  EXPECT_NE(p.Push(16), nullptr);
  EXPECT_EQ(std::string(outside), "0123456789");
}

TEST(Package, AllocateMaxOnASmallerAttachedBufferStaysInsideIt) {
  CPackage small;
  small.ConstructAllocate(8, 0);
  CPackage big;
  big.ConstructAllocate(4, 100);
  big.Attach(&small);
  char* head = big.AllocateMax();
  ASSERT_NE(head, nullptr);
  EXPECT_EQ(head + big.Length(), small.GetPackageBuffer()->Data() + 8);
  EXPECT_GE(big.Length(), 0);
}

TEST(Package, ReleaseDestroysThroughTheVirtualDestructor) {
  static int destroyed;
  destroyed = 0;
  struct Counted : CPackage {
    ~Counted() override { ++destroyed; }
  };
  auto* p = new Counted;
  p->ConstructAllocate(16, 0);
  p->Release();
  EXPECT_EQ(destroyed, 1);
}

TEST(Package, NegativeSizesAreADesignError) {
  for (auto sizes : {std::make_pair(-1, 0), std::make_pair(0, -1), std::make_pair(0x7fffffff, 1)}) {
    wuxtest::ChildResult r = wuxtest::RunInChild([&] {
      CPackage p;
      p.ConstructAllocate(sizes.first, sizes.second);
    });
    EXPECT_TRUE(r.exited);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find("DesignError:Invalid package size in line "), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("of file source/channelprotocol/Package\n"), std::string::npos) << r.out;
  }
}
