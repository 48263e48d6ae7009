#pragma once

#include "engine/scene/node.h"

namespace quillmart {

struct HttpResponse;
struct ServerLink;

/// A developer's probe: asks for the sample device's token past every cache, and logs what comes of it.
class ApiHandler : public Component {
 public:
  ApiHandler(Node& node, ServerLink& link);

  void GetRequest();

 private:
  void Report(const HttpResponse& response) const;

  ServerLink& link;
  std::string getCountriesUrl;
};

}  // namespace quillmart
