# Prints "seconds suite.test" for every test of GoogleTest XML reports.
/<testcase / {
  name = ""; suite = ""; time = 0
  if (match($0, / name="[^"]*"/)) name = substr($0, RSTART + 7, RLENGTH - 8)
  if (match($0, / classname="[^"]*"/)) suite = substr($0, RSTART + 12, RLENGTH - 13)
  if (match($0, / time="[^"]*"/)) time = substr($0, RSTART + 7, RLENGTH - 8) + 0
  printf "%.2f %s.%s\n", time, suite, name
}
