# Fails when a client source reaches Qt directly.  The client is written
# against the windowing layer (platform/mfc); only the layer and the tests'
# support headers talk to Qt.
#
#   cmake -DSTAMP=<file> -DFILES=<a;b;...> -P CheckNoQt.cmake
#
# A line fails when it includes a Qt header (<Q...>, <Qt...>, <q....h>) or
# names Qt (Qt::, a Q-class name such as QWidget, qobject_cast, qApp,
# Q_ macros).  On success the stamp file is written.
set(patterns
  "#[ \t]*include[ \t]*<Q"
  "#[ \t]*include[ \t]*<q[a-z_]+\\.h>"
  "Qt::"
  "(^|[^A-Za-z0-9_])Q[A-Z][a-z]"
  "(^|[^A-Za-z0-9_])qobject_cast"
  "(^|[^A-Za-z0-9_])qApp([^A-Za-z0-9_]|$)"
  "(^|[^A-Za-z0-9_])Q_[A-Z]")
set(found "")
foreach(f ${FILES})
  # One list element per line (semicolons kept inside their line).
  file(READ "${f}" content)
  # Backslashes and square brackets would change how CMake splits the list.
  string(REPLACE "\\" "/" content "${content}")
  string(REPLACE "[" "(" content "${content}")
  string(REPLACE "]" ")" content "${content}")
  string(REPLACE ";" "\\;" content "${content}")
  string(REPLACE "\n" ";" lines "${content}")
  set(n 0)
  foreach(line IN LISTS lines)
    math(EXPR n "${n} + 1")
    foreach(p ${patterns})
      if(line MATCHES "${p}")
        string(APPEND found "  ${f}:${n}: ${line}\n")
        break()
      endif()
    endforeach()
  endforeach()
endforeach()
if(found)
  message(FATAL_ERROR "Client code must use the windowing layer, not Qt:\n${found}")
endif()
file(WRITE "${STAMP}" "")
