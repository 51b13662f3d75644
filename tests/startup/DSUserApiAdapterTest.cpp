#include <gtest/gtest.h>

#include <set>
#include <thread>
#include <vector>

#include "deepsupervise/DeepSuperviseUserApi.h"
#include "startup/DSUserApiAdapter.h"

namespace {

TEST(DSUserApiAdapter, OneAdapterForAllThreadsUntilItIsDestroyed) {
  std::vector<CDSUserApiAdapter*> seen(8, nullptr);
  std::vector<std::thread> threads;
  for (size_t i = 0; i < seen.size(); ++i) {
    threads.emplace_back([&seen, i] { seen[i] = CDSUserApiAdapter::GetInstance(); });
  }
  for (auto& t : threads) t.join();
  EXPECT_EQ(std::set<CDSUserApiAdapter*>(seen.begin(), seen.end()).size(), 1u);

  CDSUserApiAdapter* adapter = seen[0];
  ASSERT_NE(adapter->GetDSApi(), nullptr);
  EXPECT_EQ(adapter->GetFlags(), static_cast<int32_t>(CDSUserApiAdapter::DS_FLAG_CREATED));
  char version[256] = {0};
  EXPECT_GT(adapter->GetDSApi()->GetVersionInfo(version, sizeof version), 0) << "a working interface object";
  EXPECT_NE(version[0], 0);

  CDSUserApiAdapter::DestroyInstance();
  EXPECT_FALSE(CDSUserApiAdapter::Exists());
  CDSUserApiAdapter* again = CDSUserApiAdapter::GetInstance();
  ASSERT_NE(again, nullptr);
  EXPECT_NE(again->GetDSApi(), nullptr);
  CDSUserApiAdapter::DestroyInstance();
  CDSUserApiAdapter::DestroyInstance();  // nothing left: nothing happens
  EXPECT_FALSE(CDSUserApiAdapter::Exists());
}

}  // namespace
