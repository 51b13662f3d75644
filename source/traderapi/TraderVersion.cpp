#include "traderapi/TraderVersion.h"

#include <cstdio>

#include "datastruct/DateUtil.h"
#include "vimboapi/zenquserapi/SystemVersion.h"

namespace tavir_wux {

int FormatTraderVersion(char* buffer, size_t size, const char* buildDate, const char* buildTime) {
  char month[16] = {0};
  int day = 0;
  int year = 0;
  sscanf(buildDate, "%15s %d %d", month, &day, &year);
  return snprintf(buffer, size, "%s_%04d%02d%02d.%s", kSystemVersion, year, MonthNameToNumber(month), day,
                  buildTime);
}

const char* TraderVersion() {
  // A function-local static is built once, and no caller sees it before it is complete.
  static const char* const text = [] {
    static char buffer[1024];
    FormatTraderVersion(buffer, sizeof(buffer), __DATE__, __TIME__);
    return buffer;
  }();
  return text;
}

}  // namespace tavir_wux
