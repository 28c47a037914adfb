#pragma once

// Settings of the login that the edition's publisher may change.
namespace LoginSettings {

// The WeChat authorisation code the desktop build sends in place of the phone's WeChat app
// (the desktop has none); only a development server accepts it.
inline constexpr const char* kDesktopWechatCode = "0a1b2c3d4e5f6a7b8c9d0e1f2a3b4c5d";
// Shown when an accepted login reply lacks the user record it must carry.
inline constexpr const char* kBadReplyText = "登录数据有误，请重新登录";

}  // namespace LoginSettings
