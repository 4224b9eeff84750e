object Form1: TForm
  Left = -12
  Tag = $1F
  Items = <
    item
      Name = 'Uno'#13#10'dos'
      Width = 120
      Ratio = 1.5e-3
      Scale = 2.5s
      Mask = $FFFFFFFF
      Anchors = [akLeft, akTop]
      Codes = [1, -2]
      Color = clBtnFace
      Link = Other.Component
      Visible = True
      Data = {
        0A0B 0C
        0D}
      Lines = (
        12
        'a' +
          'b')
    end
    item [1]
      Name = #$41'x'
    end>
end
