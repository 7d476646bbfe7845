# SPDX-License-Identifier: GPL-3.0-or-later
# Install step of the macOS bundle, run after the bundle is in place: copies Qt into it with
# macdeployqt, then signs it ad hoc. Apple silicon refuses to start an unsigned bundle, and
# macdeployqt's changes break the linker's signature, so the signing comes last.
# NM_MACDEPLOYQT is set by packaging/CMakeLists.txt; empty when there is none.
set(bundle "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/namemender.app")
if(NOT IS_DIRECTORY "${bundle}")
  message(FATAL_ERROR "No bundle at ${bundle}")
endif()

if(NM_MACDEPLOYQT)
  # The command-line tool goes into the bundle, beside the window, so that the Qt deployed
  # there serves both; a bin/ of its own would need the Qt of the machine that built it.
  set(prefix "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
  set(cli "${bundle}/Contents/MacOS/namemender-cli")
  if(EXISTS "${prefix}/bin/namemender-cli")
    file(RENAME "${prefix}/bin/namemender-cli" "${cli}")
    file(GLOB left "${prefix}/bin/*")
    if(NOT left)
      file(REMOVE_RECURSE "${prefix}/bin")
    endif()
  endif()
  set(executables)
  if(EXISTS "${cli}")
    set(executables "-executable=${cli}")
  endif()
  message(STATUS "Deploying Qt into ${bundle}")
  execute_process(COMMAND "${NM_MACDEPLOYQT}" "${bundle}" -always-overwrite ${executables}
                  COMMAND_ERROR_IS_FATAL ANY)
  # macdeployqt copies every library from outside the system, Homebrew's libarchive among them.
  file(GLOB archive_library "${bundle}/Contents/Frameworks/libarchive*.dylib")
  if(NOT archive_library)
    message(FATAL_ERROR "libarchive was not copied into ${bundle}")
  endif()
else()
  message(STATUS "macdeployqt not found: ${bundle} uses the Qt of this machine")
endif()

find_program(NM_CODESIGN codesign)
if(NM_CODESIGN)
  execute_process(COMMAND "${NM_CODESIGN}" --force --deep --sign - "${bundle}"
                  COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND "${NM_CODESIGN}" --verify --deep "${bundle}"
                  COMMAND_ERROR_IS_FATAL ANY)
else()
  message(WARNING "codesign not found: ${bundle} is not signed and will not start on Apple silicon")
endif()

# In the disk image, a link to /Applications beside the bundle to drag it onto.
if(CMAKE_INSTALL_PREFIX MATCHES "/_CPack_Packages/")
  file(CREATE_LINK /Applications "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/Applications" SYMBOLIC)
endif()
