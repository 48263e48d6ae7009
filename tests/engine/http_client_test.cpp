/*
 * Sends real requests through the curl client to a server on the same machine and checks what
 * comes back. Send returns before the reply is known, and the callback runs while the world is
 * stepped, so each test steps until its condition holds. The server answers by path, with special
 * paths for redirects, errors, an oversized body and a reply held back until the test releases it.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <thread>

#include "engine/io/curl_http_client.h"
#include "engine/scene/world.h"
#include "support/loopback_server.h"

namespace quillmart {
namespace {

struct HttpClientTest : testing::Test {
  HttpResponse Serve(const HttpRequest& request) {
    if (request.url == "/moved") return {302, "/here"};
    if (request.url == "/to-file") return {302, "file:///etc/passwd"};
    // One byte more than the client accepts.
    if (request.url == "/huge") return {200, std::string(CurlHttpClient::kLongestReply + 1, 'x')};
    while (request.url == "/slow" && !released) std::this_thread::sleep_for(1ms);
    return {request.url == "/broken" ? 500 : 200, request.method + " " + request.url};
  }

  HttpResponse Fetch(HttpRequest request) {
    std::optional<HttpResponse> reply;
    client.Send(std::move(request), [&](const HttpResponse& arrived) { reply = arrived; });
    // The callback must not run inside Send, even when a request fails at once.
    EXPECT_FALSE(reply);
    EXPECT_TRUE(StepUntil(world, [&] { return reply.has_value(); }));
    // If no reply came in time, value() throws and ends the test here.
    return reply.value();
  }

  // Shared between the server's handler and the test, hence atomic. It is declared before the
  // server so that it outlives it.
  std::atomic<bool> released = false;
  LoopbackServer server{[this](const HttpRequest& request) { return Serve(request); }};
  World world{1};
  CurlHttpClient& client = world.services.Add<CurlHttpClient>();
};

TEST_F(HttpClientTest, SendsFormsAndHeadersAndPassesOnAnyStatus) {
  const HttpResponse reply = Fetch(HttpRequest::PostForm(
      server.Url() + "/broken", {{"name", "a&b=c +별"}, {"id", ""}}, {{"Authorization", "key"}}));
  // A reply counts as arrived whatever its status. Only a failed exchange has none.
  EXPECT_TRUE(reply.Arrived());
  EXPECT_EQ(reply.status, 500);
  EXPECT_EQ(reply.body, "POST /broken");

  const HttpRequest received = server.Requests().at(0);
  // Reserved characters are escaped byte by byte: a space becomes %20, a plus %2B, and 별 its three
  // UTF-8 bytes. An empty value still sends its name.
  EXPECT_EQ(received.body, "name=a%26b%3Dc%20%2B%EB%B3%84&id=");
  EXPECT_EQ(received.FormField("name"), "a&b=c +별");
  EXPECT_EQ(received.Header("Authorization"), "key");
  EXPECT_EQ(Fetch(HttpRequest::Get(server.Url() + "/moved")).body, "GET /here");
  EXPECT_EQ(Fetch({"PUT", server.Url() + "/thing", {}, "{}"}).body, "PUT /thing");
}

// These cover a file address given directly or through a redirect, a body over the limit, an empty
// address, a refused connection and a header value with a line break in it. The body stays empty
// even where part of one was received.
TEST_F(HttpClientTest, UnsafeOrEndlessExchangesFail) {
  for (const HttpRequest& request :
       {HttpRequest::Get("file:///etc/passwd"), HttpRequest::Get(server.Url() + "/to-file"),
        HttpRequest::Get(server.Url() + "/huge"), HttpRequest::Get(""),
        HttpRequest::Get("http://127.0.0.1:1/"),
        HttpRequest::Get(server.Url() + "/header", {{"Authorization", "key\r\nAdmin: yes"}})}) {
    const HttpResponse reply = Fetch(request);
    EXPECT_FALSE(reply.Arrived()) << request.url;
    EXPECT_EQ(reply.body, "");
  }
}

TEST_F(HttpClientTest, OverlappingRepliesReachTheirOwnAskersIfTheyStillLive) {
  std::vector<std::string> replies;
  const auto ask = [&](Node& asker, const std::string& path) {
    client.Send(HttpRequest::Get(server.Url() + path), asker.Guard([&, path](const HttpResponse& reply) {
      replies.push_back(path + ": " + reply.body);
    }));
  };
  Node& leaving = world.stage.AddChild("leaving");
  ask(leaving, "/late");
  ask(world.stage, "/slow");
  ask(world.stage, "/fast");
  leaving.Destroy();
  // Waiting for all three requests makes sure that "/late" did reach the server, so its absence
  // from the list is due to its destroyed asker.
  EXPECT_TRUE(StepUntil(world, [&] { return !replies.empty() && server.Requests().size() == 3; }));
  released = true;
  EXPECT_TRUE(StepUntil(world, [&] { return replies.size() >= 2; }));
  EXPECT_THAT(replies, testing::ElementsAre("/fast: GET /fast", "/slow: GET /slow"));
}

}  // namespace
}  // namespace quillmart
