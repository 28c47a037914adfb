/*
 * Holds the single definition behind the header's extern string, shared process-wide.
 */
#include "core/message/GrpcSSLPem.h"

std::string GrpcSSLPem;
