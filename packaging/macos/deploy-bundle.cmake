# SPDX-License-Identifier: GPL-3.0-or-later
# Install step of the macOS bundle, run after the bundle is in place: copies Qt into it with
# macdeployqt, checks that nothing in it still loads a library from outside, adds Qt's own
# translations, then signs it ad hoc. Apple silicon refuses to start an unsigned bundle, and
# macdeployqt's changes break the linker's signature, so the signing comes last.
# NM_MACDEPLOYQT and NM_QT_TRANSLATIONS are set by packaging/CMakeLists.txt; empty when unknown.
set(bundle "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/namemender.app")
if(NOT IS_DIRECTORY "${bundle}")
  message(FATAL_ERROR "No bundle at ${bundle}")
endif()
# The disk image's staging folder, as against an install on this machine.
set(in_disk_image FALSE)
if(CMAKE_INSTALL_PREFIX MATCHES "/_CPack_Packages/")
  set(in_disk_image TRUE)
endif()

include("${CMAKE_CURRENT_LIST_DIR}/self_contained_bundle.cmake")

# Qt's texts in the user's language (the command line's help, the chooser's buttons), which
# macdeployqt leaves out: beside the bundle's qt.conf, which tells Qt where they are.
function(nm_add_qt_translations bundle)
  set(folder "${bundle}/Contents/Resources/translations")
  set(copied "")
  foreach(language da nb sv de)
    set(catalogue "${NM_QT_TRANSLATIONS}/qtbase_${language}.qm")
    if(EXISTS "${catalogue}")
      file(COPY "${catalogue}" DESTINATION "${folder}")
      list(APPEND copied "${language}")
    endif()
  endforeach()
  if(NOT copied)
    message(FATAL_ERROR "No qtbase_*.qm in \"${NM_QT_TRANSLATIONS}\" (Homebrew: qttranslations)")
  endif()
  set(conf "${bundle}/Contents/Resources/qt.conf")
  file(READ "${conf}" settings)
  if(NOT settings MATCHES "\nTranslations *=")
    string(REPLACE "[Paths]\n" "[Paths]\nTranslations = Resources/translations\n" settings
           "${settings}")
    file(WRITE "${conf}" "${settings}")
  endif()
  message(STATUS "Qt's translations in the bundle: ${copied}")
endfunction()

if(NM_MACDEPLOYQT)
  # The command-line tool goes into the bundle, beside the window, so that the Qt deployed
  # there serves both; a bin/ of its own would need the Qt of the machine that built it.
  set(prefix "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
  set(cli "${bundle}/Contents/MacOS/namemender-cli")
  if(EXISTS "${prefix}/bin/namemender-cli")
    file(RENAME "${prefix}/bin/namemender-cli" "${cli}")
    # Only the disk image's own bin/ goes once empty: on this machine it is everyone's.
    file(GLOB left "${prefix}/bin/*")
    if(in_disk_image AND NOT left)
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
  nm_check_bundle_is_self_contained("${bundle}")
  nm_add_qt_translations("${bundle}")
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
# (The disk image's link to /Applications is CPack's own: its DragNDrop generator makes it.)
