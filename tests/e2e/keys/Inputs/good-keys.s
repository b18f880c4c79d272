constant MyKey = 0x1234
integer k
proc Main()
    k = <GreyEnter>
    k = <Ctrl a> + <Shift 1>
    #warning ORNKeyName 0
    k = <0x1070>
    k = <MyKey>
end
