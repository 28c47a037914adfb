#pragma once

#include <string>

// The PEM root certificates the stream trusts; empty means plain text. A setting of the
// build, set before the first connect.
extern std::string GrpcSSLPem;
