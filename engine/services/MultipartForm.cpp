#include "engine/services/MultipartForm.h"

namespace eng {

namespace {

bool isHeaderSafe(std::string_view text) {
    return text.find_first_of("\"\r\n") == std::string_view::npos;
}

}  // namespace

MultipartForm::MultipartForm(std::string boundary) : boundary_(std::move(boundary)) {}

void MultipartForm::openPart(std::string_view name) {
    parts_ += "--";
    parts_ += boundary_;
    parts_ += "\r\nContent-Disposition: form-data;name=\"";
    parts_ += name;
    parts_ += '"';
}

bool MultipartForm::addField(std::string_view name, std::string_view value) {
    if (!isHeaderSafe(name)) return false;
    openPart(name);
    parts_ += "\r\n\r\n";
    parts_ += value;
    parts_ += "\r\n";
    return true;
}

bool MultipartForm::addFile(std::string_view name, std::string_view fileName, std::string_view content) {
    if (!isHeaderSafe(name) || !isHeaderSafe(fileName)) return false;
    openPart(name);
    parts_ += ";filename=\"";
    parts_ += fileName;
    parts_ += "\"\r\n\r\n";
    parts_ += content;
    parts_ += "\r\n";
    return true;
}

std::string MultipartForm::body() const {
    return parts_ + "--" + boundary_ + "--\r\n";
}

std::string MultipartForm::contentType() const {
    return "multipart/form-data;boundary=" + boundary_;
}

}  // namespace eng
