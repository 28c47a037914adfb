# The robot login and the outside SDKs' ids and keys: settings of the edition, set when the
# build is configured (-DPHZ_ROBOT_TOKEN=..., -DPHZ_SDK_ANDROID_WX_APP_ID=...). The defaults are
# development values; the robot token is shared with the server and must match it. They reach
# the code through config/PlatformSettings.cpp only.

set(PHZ_ROBOT_TOKEN "6f1c2a9e83b54d07a1e4c5b8d2f90e37" CACHE STRING "robot login token (32 hexadecimal characters)")
set(PHZ_ROBOT_DEBUG_FIRST 1 CACHE STRING "first robot number of the desktop login")
set(PHZ_ROBOT_DEBUG_LAST 500 CACHE STRING "last robot number of the desktop login")
set(PHZ_ROBOT_STORE_REVIEW_FIRST 501 CACHE STRING "first robot number of the store-review login")
set(PHZ_ROBOT_STORE_REVIEW_LAST 520 CACHE STRING "last robot number of the store-review login")

# The values are written into C++ source: a token of another shape or a range that is not two
# ordered whole numbers would build a client the server refuses, so the configure stops.
string(LENGTH "${PHZ_ROBOT_TOKEN}" _phz_token_length)
if(NOT PHZ_ROBOT_TOKEN MATCHES "^[0-9a-fA-F]+$" OR NOT _phz_token_length EQUAL 32)
  message(FATAL_ERROR "PHZ_ROBOT_TOKEN must be 32 hexadecimal characters")
endif()
foreach(range DEBUG STORE_REVIEW)
  if(NOT PHZ_ROBOT_${range}_FIRST MATCHES "^[0-9]+$" OR NOT PHZ_ROBOT_${range}_LAST MATCHES "^[0-9]+$"
     OR PHZ_ROBOT_${range}_FIRST GREATER PHZ_ROBOT_${range}_LAST)
    message(FATAL_ERROR "PHZ_ROBOT_${range}_FIRST and _LAST must be whole numbers, first not above last")
  endif()
endforeach()

set(_phz_platform_settings
  "PHZ_ROBOT_TOKEN=\"${PHZ_ROBOT_TOKEN}\""
  "PHZ_ROBOT_DEBUG_FIRST=${PHZ_ROBOT_DEBUG_FIRST}" "PHZ_ROBOT_DEBUG_LAST=${PHZ_ROBOT_DEBUG_LAST}"
  "PHZ_ROBOT_STORE_REVIEW_FIRST=${PHZ_ROBOT_STORE_REVIEW_FIRST}"
  "PHZ_ROBOT_STORE_REVIEW_LAST=${PHZ_ROBOT_STORE_REVIEW_LAST}")

# One set of SDK ids per channel kind (PRODUCT: the constants module's start; ANDROID and IOS:
# the maker's own adapters), each field an option PHZ_SDK_<set>_<field>. An empty text means
# "not configured". The defaults follow the fields' order.
set(_phz_sdk_fields WX_APP_ID ALI_APP_ID AMAP_APP_KEY SHARE_APP_KEY BUGLY_APP_ID XG_ACCESS_ID XG_ACCESS_KEY QQ_APP_ID
  QQ_APP_KEY)
function(_phz_sdk_id_settings set)
  foreach(field default IN ZIP_LISTS _phz_sdk_fields ARGN)
    set(PHZ_SDK_${set}_${field} "${default}" CACHE STRING "${set} channels: ${field} of the outside SDKs")
    if(PHZ_SDK_${set}_${field} MATCHES "[\"\\\\]")
      message(FATAL_ERROR "PHZ_SDK_${set}_${field} may hold neither quotes nor backslashes")
    endif()
    list(APPEND _phz_platform_settings "PHZ_SDK_${set}_${field}=\"${PHZ_SDK_${set}_${field}}\"")
  endforeach()
  set(_phz_platform_settings "${_phz_platform_settings}" PARENT_SCOPE)
endfunction()
_phz_sdk_id_settings(PRODUCT "wx7d3a61f0c2b94e58" "2021004118620345" "" "" "" "" "" "" "")
_phz_sdk_id_settings(ANDROID "wx7d3a61f0c2b94e58" "2021004118620346" "c4e9a7d21f6b08e35a9d47c2b1e0f863"
  "3a8f2d9c1e4b7" "b7e2c91d4a" "2100347215" "A7K2M9Q4X1Z8" "102384756" "e91c4b7a2d5f08e36c1a9b4d7f2e05c8")
_phz_sdk_id_settings(IOS "wx7d3a61f0c2b94e58" "2021004118620346" "5d2b8e14a9c7f03e6b1d4a8c2e9f7051"
  "3a8f2d9c1e4b7" "e4a1c7b92d" "2200519384" "IW3R8T5Y2U6P" "102384756" "e91c4b7a2d5f08e36c1a9b4d7f2e05c8")

set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/PlatformSettings.cpp PROPERTIES COMPILE_DEFINITIONS
  "${_phz_platform_settings}")
