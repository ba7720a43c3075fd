# Installs the npm package verovio (VERSION) into DIR with NPM, once: the test that renders
# our MEI needs it. Run as a CTest fixture, so every build folder gets its own.
if(EXISTS "${DIR}/node_modules/verovio/package.json")
  file(READ "${DIR}/node_modules/verovio/package.json" manifest)
  string(JSON installed GET "${manifest}" version)
  if(installed STREQUAL VERSION)
    return()
  endif()
endif()
execute_process(COMMAND "${NPM}" install --no-audit --no-fund --prefix "${DIR}" "verovio@${VERSION}"
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "npm could not install verovio@${VERSION} into ${DIR}")
endif()
