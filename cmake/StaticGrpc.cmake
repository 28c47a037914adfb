# gRPC, protobuf and abseil come as some sixty shared libraries. At every start the dynamic
# loader resolves their symbols across all of them, which took about a third of the time from
# exec to the first frame. The distribution ships their static archives beside them; linked from
# those, the symbols are resolved once, when the program is linked.
# Not where the system's own libraries are shared objects (PHZ_SHARED_LIBS, the test build):
# each of them would carry a protobuf of its own, with its own registry of the generated files.
option(PHZ_STATIC_GRPC "Link gRPC, protobuf and abseil from their static archives (not with PHZ_SHARED_LIBS)" ON)

# Points an imported shared library at the static archive beside it, when there is one.
function(phz_use_static_archive target)
  get_target_property(type ${target} TYPE)
  if(NOT type MATCHES "^(SHARED|UNKNOWN)_LIBRARY$")
    return()
  endif()
  get_target_property(configs ${target} IMPORTED_CONFIGURATIONS)
  set(props IMPORTED_LOCATION)
  if(configs)
    foreach(c IN LISTS configs)
      string(TOUPPER ${c} c)
      list(APPEND props IMPORTED_LOCATION_${c})
    endforeach()
  endif()
  foreach(prop IN LISTS props)
    get_target_property(location ${target} ${prop})
    string(REGEX REPLACE "\\.so(\\.[0-9]+)*$" ".a" archive "${location}")
    if(NOT archive STREQUAL location AND EXISTS "${archive}")
      set_target_properties(${target} PROPERTIES ${prop} "${archive}")
    endif()
  endforeach()
endfunction()

# The target and every imported target it links, once each.
function(phz_use_static_archives_below target)
  get_property(done GLOBAL PROPERTY PHZ_STATIC_ARCHIVES_DONE)
  if(NOT TARGET ${target} OR ${target} IN_LIST done)
    return()
  endif()
  set_property(GLOBAL APPEND PROPERTY PHZ_STATIC_ARCHIVES_DONE ${target})
  get_target_property(imported ${target} IMPORTED)
  if(NOT imported)
    return()
  endif()
  phz_use_static_archive(${target})
  get_target_property(links ${target} INTERFACE_LINK_LIBRARIES)
  if(links)
    foreach(l IN LISTS links)
      if(l MATCHES "^(gRPC|absl|protobuf)::")
        phz_use_static_archives_below(${l})
      endif()
    endforeach()
  endif()
endfunction()

if(PHZ_STATIC_GRPC AND NOT PHZ_SHARED_LIBS)
  phz_use_static_archives_below(gRPC::grpc++)
  phz_use_static_archives_below(protobuf::libprotobuf)
endif()
