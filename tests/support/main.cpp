/*
 * Runs the tests and fails any test that ends with logged errors it has not taken.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/log.h"
#include "support/logged_errors.h"

namespace quillmart {
namespace {

class FailOnLoggedError : public testing::EmptyTestEventListener {
  void OnTestEnd(const testing::TestInfo&) override {
    for (const std::string& error : TakeLoggedErrors()) ADD_FAILURE() << "logged: " << error;
  }
};

}  // namespace

std::vector<std::string> TakeLoggedErrors() {
  // Made at the first call, and shared by the tests and the listener.
  static Log::ErrorRecorder recorder;
  return recorder.Take();
}

}  // namespace quillmart

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  quillmart::Log::WriteToConsole(std::getenv("QUILLMART_VERBOSE") ? quillmart::Log::Level::Debug
                                                                  : quillmart::Log::Level::Error);
  // Starts the recorder now, or errors logged before the first test ends could be missed.
  quillmart::TakeLoggedErrors();
  // The listener list takes ownership and deletes it.
  testing::UnitTest::GetInstance()->listeners().Append(new quillmart::FailOnLoggedError);
  return RUN_ALL_TESTS();
}
