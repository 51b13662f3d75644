// Internal to the libraries. The system's version text: the product information every
// login carries and the base of each library's version text. Constant; any thread.
#pragma once

namespace tavir_wux {

inline constexpr char kSystemVersion[] = "Win Vimbo_Allsegment_V1.12.r1";

}  // namespace tavir_wux
