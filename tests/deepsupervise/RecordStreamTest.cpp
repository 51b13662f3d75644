/*
 * Checks the '@'-separated text form of records. AppendStreamField adds one cleaned field and its
 * separator to a terminated buffer, EscapeAt replaces '@' in place, and SerializeRecord writes a
 * record's type and then its fields in a fixed order, each ended by '@'. The helpers fill
 * fixed-width fields, put guard bytes after the buffer under test and serialize into a large
 * zeroed buffer, where success must return 0.
 */
#include "deepsupervise/RecordStream.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using namespace tavir_deep_supervise;

namespace {

template <size_t N>
void Set(char (&field)[N], const char* value) {
  // Zeroes the whole field before copying. A value of N or more bytes fills the field with no
  // terminator, which the width test relies on.
  memset(field, 0, N);
  strncpy(field, value, N);
}

// bufferLength counts the text already there. The eight '#' bytes past it must come through
// untouched, and the result is read up to the first zero byte.
std::string Append(const std::string& before, const char* value, int valueLength, int bufferLength, int* result) {
  std::string buffer(bufferLength + 8, '#');  // guard bytes after the buffer
  memcpy(&buffer[0], before.c_str(), before.size() + 1);
  *result = AppendStreamField(&buffer[0], bufferLength, value, valueLength);
  EXPECT_EQ(buffer.substr(bufferLength), std::string(8, '#')) << "wrote past the buffer";
  return std::string(buffer.c_str());
}

template <class Record>
std::string TextForm(const Record& record) {
  char text[4096] = {0};
  EXPECT_EQ(SerializeRecord(text, sizeof(text), &record), 0);
  return text;
}

}  // namespace

TEST(AppendStreamField, TrimsCollapsesAndEscapes) {
  const struct {
    const char* value;
    int length;
    const char* appended;
  } cases[] = {
      {"a@b", 3, "a&atb@"},         {"   ", 3, "@"},          {"", 0, "@"},
      {"ab  cd", 6, "ab cd@"},      {"  x  y  ", 8, "x y@"},  {"abcdef", 3, "abc@"},
      {"ab\0cd", 5, "ab@"},         {"@@", 2, "&at&at@"},     {"\t tab", 5, "\t tab@"},
  };
  // Leading and trailing spaces are dropped, inner runs of spaces become one, '@' becomes "&at", a
  // zero byte ends the value early and tabs stay. Each appended field ends with '@'.
  for (const auto& c : cases) {
    int result = -9;
    EXPECT_EQ(Append("x@", c.value, c.length, 64, &result), std::string("x@") + c.appended) << c.value;
    EXPECT_EQ(result, 0);
  }
}

TEST(AppendStreamField, RoomMustHoldFieldSeparatorAndTerminator) {
  int result = 0;
  // "a&atb" and '@' need 6 bytes after "xy"; the terminator needs a seventh.
  EXPECT_EQ(Append("xy", "a@b", 3, 2 + 6, &result), "xy");
  EXPECT_EQ(result, -2);
  EXPECT_EQ(Append("xy", "a@b", 3, 2 + 7, &result), "xya&atb@");
  EXPECT_EQ(result, 0);
  // An empty value still appends '@', so "xy@" plus the terminator needs 4 bytes and 3 gives -2. A
  // value of only spaces trims to the same four bytes.
  EXPECT_EQ(Append("xy", "", 0, 3, &result), "xy");
  EXPECT_EQ(result, -2);
  EXPECT_EQ(Append("xy", "   ", 3, 4, &result), "xy@");
  EXPECT_EQ(result, 0);
  // A negative length is refused with -1 before anything is written.
  EXPECT_EQ(Append("xy", "v", -1, 64, &result), "xy");
  EXPECT_EQ(result, -1);
}

TEST(AppendStreamField, TextWithoutTerminatorInItsBufferTakesNothing) {
  char buffer[4] = {'a', 'b', 'c', 'd'};
  // With no zero byte inside the buffer's size there is no end to append at, so the call returns
  // -2 and leaves the bytes as they were.
  EXPECT_EQ(AppendStreamField(buffer, sizeof(buffer), "v", 1), -2);
  EXPECT_EQ(memcmp(buffer, "abcd", 4), 0);
}

TEST(EscapeAt, ReplacesInPlaceWithinCapacity) {
  char text[16] = "a@b@";
  int length = 0;
  // Each '@' grows by two bytes, so "a@b@" becomes 8 characters and needs 9 bytes. With 8 bytes
  // the text stays as it was and -1 is returned; on success, length reports the new length.
  EXPECT_EQ(EscapeAt(text, 8, &length), -1);
  EXPECT_STREQ(text, "a@b@");
  EXPECT_EQ(EscapeAt(text, 9, &length), 0);
  EXPECT_STREQ(text, "a&atb&at");
  EXPECT_EQ(length, 8);
}

TEST(TextForm, EveryRecordKindInItsOrder) {
  DS_WIN_LOCAL_SYSTEM_INFO win;
  memset(&win, 0, sizeof(win));
  win.RecordType = '1';
  Set(win.CollectTime, "2024-05-06 07:08:09");
  Set(win.IPAddress1, "192.168.1.2");
  Set(win.MacAddress1, "0A1B2C3D4E5F");
  Set(win.HostName, "host");
  Set(win.OsVersion, "6.1.0");
  Set(win.DiskSerial, "DISK");
  Set(win.CpuID, "BFEBFBFF000906EA");
  Set(win.BiosSerial, "BIOS");
  Set(win.SystemDisk, "/,1A2B,ext4,10");
  win.CollectStatus = '0';
  // One adapter: the second address and MAC are empty fields; the status is not sent.
  EXPECT_EQ(TextForm(win),
            "1@2024-05-06 07:08:09@192.168.1.2@@0A1B2C3D4E5F@@host@6.1.0@DISK@BFEBFBFF000906EA@BIOS@/,1A2B,ext4,10@");

  DS_OFFLINE_INFO offline;
  memset(&offline, 0, sizeof(offline));
  offline.RecordType = '6';
  Set(offline.CollectTime, "t");
  Set(offline.FirstText, "first");
  Set(offline.SecondText, "second");
  offline.FinalChar = '2';
  EXPECT_EQ(TextForm(offline), "6@t@first@second@2@");

  DS_SYSTEM_INFO_A a;
  memset(&a, 0, sizeof(a));
  a.RecordType = 'A';
  Set(a.Text1, "1");
  Set(a.Text2, "2");
  Set(a.Text3, "3");
  Set(a.Text4, "4");
  Set(a.Text5, "5");
  Set(a.Text6, "6");
  Set(a.Text7, "7");
  Set(a.LastText, "last");
  EXPECT_EQ(TextForm(a), "A@1@2@3@4@5@6@7@last@");

  DS_SYSTEM_INFO_B b;
  memset(&b, 0, sizeof(b));
  b.RecordType = 'B';
  Set(b.Text1, "1");
  Set(b.Text7, "7");
  Set(b.Text13, "13");
  Set(b.LastText, "last");
  // Empty fields still get their separator: the five empty fields between Text1 and Text7 give six
  // '@' in a row.
  EXPECT_EQ(TextForm(b), "B@1@@@@@@7@@@@@@13@last@");

  DS_SYSTEM_INFO_C c;
  memset(&c, 0, sizeof(c));
  c.RecordType = 'C';
  Set(c.CollectTime, "t");
  Set(c.IPAddress2, "ip2");
  Set(c.DiskSerial, "disk");
  Set(c.LastText, "last");
  EXPECT_EQ(TextForm(c), "C@t@@ip2@@@@@disk@last@");

  DS_SYSTEM_INFO_D d;
  memset(&d, 0, sizeof(d));
  d.RecordType = 'D';
  Set(d.DiskSerial, "disk");
  Set(d.CpuID, "cpu");
  Set(d.LastText, "last");
  EXPECT_EQ(TextForm(d), "D@@@@@@@@disk@cpu@last@");
}

TEST(TextForm, AdditionalRecordLayouts) {
  DS_ADDITIONAL_INFO r;
  memset(&r, 0, sizeof(r));
  Set(r.Address1, "a1");
  Set(r.Port1, "p1");
  Set(r.Time1, "t1");
  r.RecordType = 'R';
  Set(r.Text1, "x1");
  Set(r.Text2, "x2");
  Set(r.Address2, "a2");
  Set(r.Port2, "p2");
  Set(r.Time2, "t2");
  Set(r.Address3, "a3");
  Set(r.Port3, "p3");
  Set(r.Text3, "x3");
  Set(r.Text4, "x4");
  r.FinalChar = 'F';
  // LayoutSelector 1 sends the first address, port and time, then Text1, Address3, Port3 and
  // Text3. Selector 0 sends the second address, port and time and leaves those four fields empty.
  r.LayoutSelector = 1;
  EXPECT_EQ(TextForm(r), "R@x2@a1@p1@t1@x1@a3@p3@x3@x4@F@");
  r.LayoutSelector = 0;
  EXPECT_EQ(TextForm(r), "R@x2@a2@p2@t2@@@@@x4@F@");
}

TEST(TextForm, FieldFillingItsWidthStopsAtTheWidth) {
  DS_WIN_LOCAL_SYSTEM_INFO win;
  // With no terminator anywhere, each text field is read only up to its width, e.g. ten 'h' for
  // HostName and six 'o' for OsVersion.
  memset(&win, 'z', sizeof(win));  // no field holds a terminator
  win.RecordType = '1';
  memset(win.HostName, 'h', sizeof(win.HostName));
  memset(win.OsVersion, 'o', sizeof(win.OsVersion));
  std::string text = TextForm(win);
  EXPECT_NE(text.find("@hhhhhhhhhh@oooooo@"), std::string::npos) << text;
  // 1 + the widths of the eleven text fields + twelve separators.
  EXPECT_EQ(text.size(), 1u + 20 + 40 + 40 + 13 + 13 + 10 + 6 + 17 + 17 + 11 + 25 + 12);
}

TEST(TextForm, OutOfRoomKeepsTheFieldsAppendedSoFar) {
  DS_OFFLINE_INFO offline;
  memset(&offline, 0, sizeof(offline));
  offline.RecordType = '6';
  Set(offline.CollectTime, "time");
  Set(offline.FirstText, "first");
  char text[12] = {0};
  // "6@time@" takes 7 of the 12 bytes, and adding "first@" would make 13 characters. So the call
  // returns -2 and keeps what was already written.
  EXPECT_EQ(SerializeRecord(text, sizeof(text), &offline), -2);
  EXPECT_STREQ(text, "6@time@");
}
