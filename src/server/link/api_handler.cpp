/*
 * Sends one GET to an address fixed at construction and turns the reply, or its absence, into log
 * lines; the account is used only to keep its token out of them.
 */
#include "server/link/api_handler.h"

#include "engine/core/log.h"
#include "server/link/http_helper.h"
#include "server/server_link.h"

namespace quillmart {

ApiHandler::ApiHandler(Node& node, ServerLink& link)
    : Component(node), link(link), getCountriesUrl(link.serverBaseURL + DeviceTokenPath(kSampleDeviceId)) {}

void ApiHandler::GetRequest() {
  const HttpFields headers{{"Cache-Control", "max-age=0, no-cache, no-store"}, {"Pragma", "no-cache"}};
  link.transport.Send(HttpRequest::Get(getCountriesUrl, headers),
                      Guard([this](const HttpResponse& response) { Report(response); }));
}

void ApiHandler::Report(const HttpResponse& response) const try {
  constexpr int kFirstErrorStatus = 400;
  // The status is looked at only once the reply has arrived. 400 and up ends here, so the body of
  // an error reply is not parsed.
  if (!response.Arrived()) return Log::Warning("{}", response.error);
  if (response.status >= kFirstErrorStatus) return Log::Warning("HTTP status {}", response.status);
  const JsonValue responses = JsonValue::Parse(response.body);
  // Logged before the shape is checked, so that a reply which is no list can still be seen.
  Log::Debug("{}", link.account.ForLog(responses));
  responses.Items();  // refuses anything but a list
  Log::Debug("succenced api");
} catch (const BadReply& fault) {
  Log::Warning("The probe's reply was dropped: {}", fault.what());
}

}  // namespace quillmart
