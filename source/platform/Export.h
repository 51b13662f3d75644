// Public. Marks what a shared library exports; everything else is hidden.
#pragma once

#define WUX_EXPORT __attribute__((visibility("default")))
