// The exported members of the alternate market-data interface other than the factory.
#include "morixmduserapi/MorixFtdcMdApi.h"

// Both constructors only install the interface's table: there is nothing to copy.
CMorixFtdcMdApi::CMorixFtdcMdApi() {}

CMorixFtdcMdApi::CMorixFtdcMdApi(const CMorixFtdcMdApi&) : CMorixFtdcMdApi() {}

CMorixFtdcMdApi& CMorixFtdcMdApi::operator=(const CMorixFtdcMdApi&) { return *this; }

CMorixFtdcMdApi::~CMorixFtdcMdApi() {}
