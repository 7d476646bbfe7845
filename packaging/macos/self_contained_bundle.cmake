# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a binary of the bundle loads a library that is neither in the bundle nor the
# system's: macdeployqt says so only in its log and still exits with 0, and with Homebrew's Qt in
# many formulae a library it did not find would be loaded from the build machine's Homebrew.
function(nm_check_bundle_is_self_contained bundle)
  find_program(otool otool REQUIRED)
  set(contents "${bundle}/Contents")
  file(GLOB_RECURSE candidates LIST_DIRECTORIES FALSE
       "${contents}/MacOS/*" "${contents}/Frameworks/*" "${contents}/PlugIns/*")
  set(outside "")
  foreach(binary IN LISTS candidates)
    if(IS_SYMLINK "${binary}" OR binary MATCHES "/(Headers|Resources)/")
      continue()
    endif()
    execute_process(COMMAND "${otool}" -L "${binary}" OUTPUT_VARIABLE listing
                    ERROR_QUIET RESULT_VARIABLE failed)
    if(failed OR listing MATCHES "is not an object file")
      continue()
    endif()
    # A library lists its own name first: not something it loads.
    execute_process(COMMAND "${otool}" -D "${binary}" OUTPUT_VARIABLE own ERROR_QUIET)
    string(STRIP "${own}" own)
    string(REGEX MATCH "[^\n]*$" own "${own}")
    cmake_path(GET binary PARENT_PATH loader)
    string(REPLACE "\n" ";" lines "${listing}")
    foreach(line IN LISTS lines)
      if(NOT line MATCHES "^\t([^ ]+) \\(")
        continue()
      endif()
      set(library "${CMAKE_MATCH_1}")
      if(library STREQUAL own OR library MATCHES "^/(usr/lib|System/Library)/")
        continue() # its own name, or the system's
      endif()
      # Where the bundle's own references lead: macdeployqt makes them @rpath or
      # @executable_path ones, with the bundle's Frameworks as the one rpath.
      string(REGEX REPLACE "^@rpath/" "${contents}/Frameworks/" resolved "${library}")
      string(REGEX REPLACE "^@executable_path/" "${contents}/MacOS/" resolved "${resolved}")
      string(REGEX REPLACE "^@loader_path/" "${loader}/" resolved "${resolved}")
      cmake_path(NORMAL_PATH resolved)
      cmake_path(IS_PREFIX contents "${resolved}" NORMALIZE inside)
      if(NOT inside OR NOT EXISTS "${resolved}")
        file(RELATIVE_PATH shown "${bundle}" "${binary}")
        list(APPEND outside "${shown} loads ${library}")
      endif()
    endforeach()
  endforeach()
  if(outside)
    list(REMOVE_DUPLICATES outside)
    list(JOIN outside "\n  " outside)
    message(FATAL_ERROR "The bundle is not self-contained:\n  ${outside}")
  endif()
endfunction()
