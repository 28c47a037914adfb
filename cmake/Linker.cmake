# The linker: mold, else lld, when the machine has one (scripts/install-deps.sh installs mold);
# both link the same programs as the system's ld, several times faster, which counts in a build
# of a hundred programs that each link the static gRPC, protobuf and abseil archives.
# -DPHZ_LINKER=default keeps the compiler's own choice; -DPHZ_LINKER=<name> asks for one.
set(PHZ_LINKER "auto" CACHE STRING "linker to use: auto (mold, else lld, else the default), default, mold, lld, gold, bfd")

include(CheckLinkerFlag)

function(_phz_pick_linker out)
  if(PHZ_LINKER STREQUAL "auto")
    set(candidates mold lld)
  elseif(PHZ_LINKER STREQUAL "default")
    set(candidates)
  else()
    set(candidates ${PHZ_LINKER})
  endif()
  foreach(ld IN LISTS candidates)
    string(MAKE_C_IDENTIFIER "PHZ_LINKER_${ld}_WORKS" works)
    check_linker_flag(CXX "-fuse-ld=${ld}" ${works})
    if(${works})
      set(${out} ${ld} PARENT_SCOPE)
      return()
    endif()
  endforeach()
  if(NOT PHZ_LINKER MATCHES "^(auto|default)$")
    message(FATAL_ERROR "PHZ_LINKER=${PHZ_LINKER}: the compiler cannot link with it")
  endif()
  set(${out} "" PARENT_SCOPE)
endfunction()

_phz_pick_linker(phz_linker)
if(phz_linker)
  add_link_options(-fuse-ld=${phz_linker})
  message(STATUS "Linking with ${phz_linker}")
endif()
