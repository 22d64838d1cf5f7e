/*
 * Runs the web client, the cloud slots and the report files against a loopback server and a
 * temporary folder. Answers arrive while the engine steps, so each test makes its request, steps,
 * and then looks at the result.
 */
#include "engine/core/application.h"
#include "platform/desktop/outside/curl_web.h"
#include "platform/desktop/outside/local_games_service.h"
#include "platform/desktop/outside/report_files.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

#include <thread>

namespace platform {
namespace {

using namespace engine;
using namespace testing;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

class OutsideServices : public EngineTest {
protected:
    // Steps about once a millisecond until the request is done, for ten real seconds at most. A
    // request that runs out of time fails the test but is still returned, so the caller's own
    // checks run too.
    WebRequest Finished(const std::shared_ptr<const WebRequest>& request) {
        for (const auto deadline = Clock::now() + 10s; !request->IsDone && Clock::now() < deadline; Step())
            std::this_thread::sleep_for(1ms);
        EXPECT_TRUE(request->IsDone);
        return *request;
    }

    TemporaryFolder Folder;
};

TEST_F(OutsideServices, OnlyAGoodReplyIsAnAnswer) {
    CurlWeb web;
    std::string deadUrl;
    {
        const LoopbackServer server("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nhi");
        EXPECT_THAT(Finished(web.Get(server.Url)), FieldsAre(_, true, "", "hi"));
        // Kept beyond the server's scope, so that the address later leads to a port where nobody
        // listens.
        deadUrl = server.Url;
    }
    // In turn: an error status, bytes that are not HTTP, no reply at all, and a body of 3 bytes
    // where 99 were announced.
    for (const char* reply : {"HTTP/1.1 500 Oops\r\nContent-Length: 0\r\n\r\n", "\x01\xff rubbish", "",
                              "HTTP/1.1 200 OK\r\nContent-Length: 99\r\n\r\ncut"}) {
        const LoopbackServer server(reply);
        EXPECT_NE(Finished(web.Post(server.Url, "text/plain", "x")).Error, "") << reply;
    }
    for (const std::string& url : {deadUrl, std::string("6/analytics/session"), std::string("file:///etc/hostname")})
        EXPECT_THAT(Finished(web.Get(url)), FieldsAre(_, true, Ne(""), "")) << url;
}

TEST_F(OutsideServices, AServerThatNeverAnswersHoldsUpNeitherFramesNorTheEnd) {
    const LoopbackServer server(std::nullopt);
    const auto start = Clock::now();
    {
        CurlWeb web;
        const auto request = web.Post(server.Url, "text/plain", "x");
        // The request stays open through 200 frames, which must together take less than a second
        // of real time.
        Step(200);
        EXPECT_FALSE(request->IsDone);
        EXPECT_LT(Clock::now() - start, 1s);
    }
    // The client was destroyed with its request still under way, so this also measures its
    // destructor, with 3 seconds to spare for a slow machine.
    EXPECT_LT(Clock::now() - start, CurlWeb::QuitPatience + 3s);
}

TEST_F(OutsideServices, AnEmptySlotIsNotAnUnreadableOne) {
    LocalGamesService games(Folder.Path());
    const auto read = [&] {
        std::string answer;
        games.ReadSlot("slot", {Forever(), [&](CloudStatus status, const std::string& bytes) {
                                    answer = EnumName(status) + bytes;
                                }});
        // The answer may not come from within the call. The step below must run before `answer`,
        // which the callback holds by reference, goes out of scope.
        EXPECT_EQ(answer, "");
        Step();
        return answer;
    };
    EXPECT_EQ(read(), "Empty");
    games.WriteSlot("slot", " bytes", "", nullptr);
    EXPECT_EQ(read(), "Success bytes");
    games.DeleteSlot("slot", nullptr);
    EXPECT_EQ(read(), "Empty");
    // Writing a file below `slot.saved` turns that name into a folder, so something is there but
    // cannot be read as a slot.
    Folder.Write("slot.saved/in_the_way", "");
    EXPECT_EQ(read(), "Failed");
}

TEST_F(OutsideServices, AReportFileStaysSmallAndKeepsTheNewest) {
    const ReportFile file(Folder.Path() / "new/events.jsonl");
    // JSON escapes each newline as two characters, so an entry takes a little over 20,000 bytes
    // yet stays on one line.
    for (int i = 0; i < 100; ++i)
        file.Add("event", {{"count", i}, {"text", std::string(10'000, '\n')}});

    const std::string text = ReadFile(Folder.Path() / "new/events.jsonl");
    // The allowance is more than one entry, so the file may pass the limit by the last one added.
    EXPECT_LT(text.size(), ReportFile::MaxBytes + 30'000);
    EXPECT_EQ(ParseJson(Split(Trim(text), '\n').back(), "line").At("parameters").At("count").Integer(), 99);
}

TEST_F(OutsideServices, PushMessagesComeOnceAndErrorsBecomeCrashReports) {
    // The first line does not parse and must not keep the second from being heard, as "us" and "b"
    // joined.
    Folder.Write("push.jsonl", "rubbish\n{\"from\": \"us\", \"data\": {\"a\": \"b\"}}\n");
    FileAnalytics analytics(Folder.Path());
    std::vector<std::string> heard;
    analytics.PushMessageReceived.Add(
        Forever(), [&](const std::string& sender, const TextMap& data) { heard.push_back(sender + data.at("a")); });
    analytics.StartMessaging();
    // A second start must not deliver the same message again.
    analytics.StartMessaging();
    analytics.SetCollectionEnabled(true);
    analytics.ReportUncaughtExceptionsAsFatal();
    Application::Post({Forever(), [] { throw std::runtime_error("boom"); }});
    Step();

    EXPECT_THAT(heard, ElementsAre("usb"));
    // Taking the error is also what keeps the fixture from failing the test at its end.
    EXPECT_THAT(TakeErrors(), HasSubstr("boom"));
    EXPECT_THAT(ReadFile(Folder.Path() / "crashes.jsonl"), HasSubstr("boom"));
}

} // namespace
} // namespace platform
