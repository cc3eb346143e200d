#pragma once

#include <QTemporaryDir>
#include <QTest>

#include "platform/application.h"
#include "support/site.h"

// Generous, since it only runs out when a test fails.
inline constexpr int kPatience = 30'000;
#define EVENTUALLY(condition) QTRY_VERIFY_WITH_TIMEOUT(condition, kPatience)
#define EVENTUALLY_EQUAL(actual, expected) QTRY_COMPARE_WITH_TIMEOUT(actual, expected, kPatience)

namespace quiravo {

// Cuts this process and its children off from the real home folder and desktop.
void IsolateEnvironment(const QString& home);

// Runs a test class. One that takes a Site gets the one through which all web traffic passes.
template <typename Test>
int RunTest(int argc, char** argv) {
  const QTemporaryDir home;
  IsolateEnvironment(home.path());
  const Application application(argc, argv);
  Site site;
  site.BecomeProxy();
  if constexpr (std::is_constructible_v<Test, Site&>) {
    Test test(site);
    return QTest::qExec(&test, argc, argv);
  } else {
    Test test;
    return QTest::qExec(&test, argc, argv);
  }
}

}  // namespace quiravo

#define QUIRAVO_TEST_MAIN(Test)                         \
  int main(int argc, char** argv) {                     \
    return quiravo::RunTest<quiravo::Test>(argc, argv); \
  }
