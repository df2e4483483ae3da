// The platform's start-up messages are held back while it starts and handed on
// afterwards, all of them, in the order each thread logged them, however many
// of Qt's threads log at once.

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <mutex>
#include <thread>
#include <vector>

#include "app/platform_start_guard.h"

namespace {

std::mutex handed_on_mutex;
std::vector<QString> handed_on;

void Collect(QtMsgType, const QMessageLogContext&, const QString& text) {
  const std::lock_guard lock(handed_on_mutex);
  handed_on.push_back(text);
}

TEST(PlatformStartGuard, HoldsMessagesFromEveryThreadAndHandsAllOn) {
  constexpr int kThreads = 8;
  constexpr int kMessagesEach = 2000;
  const QtMessageHandler before = qInstallMessageHandler(Collect);
  {
    PlatformStartGuard guard(/*platform_named=*/false);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
      threads.emplace_back([t] {
        for (int i = 0; i < kMessagesEach; ++i)
          qInfo("%d %d", t, i);
      });
    }
    for (std::thread& thread : threads)
      thread.join();
    {
      const std::lock_guard lock(handed_on_mutex);
      EXPECT_TRUE(handed_on.empty()) << "a message went past the guard";
    }
    guard.Release();
  }
  qInstallMessageHandler(before);

  ASSERT_EQ(handed_on.size(), std::size_t{kThreads} * kMessagesEach);
  std::vector<int> next(kThreads, 0);
  for (const QString& text : handed_on) {
    const QStringList words = text.split(u' ');
    ASSERT_EQ(words.size(), 2) << text.toStdString();
    const int thread = words[0].toInt();
    ASSERT_EQ(words[1].toInt(), next[static_cast<std::size_t>(thread)]) << text.toStdString();
    ++next[static_cast<std::size_t>(thread)];
  }
}

}  // namespace
