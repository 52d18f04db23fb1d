//# allFunctionsCalledOnLoad
// (the page's start calls nearly every function here: see CMakeLists.txt)
